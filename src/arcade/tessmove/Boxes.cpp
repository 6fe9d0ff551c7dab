/*
 * Keeps boxes and static boxes registered on the board's cells, moves boxes ahead of the figure
 * and clears them. Each piece takes a cell in Start and again on the figure's snap events; between
 * snaps a pushed box moves freely in world space. The events are static and hold raw piece
 * pointers, so OnDestroy has to remove every subscription.
 */
#include "arcade/tessmove/Boxes.h"

#include <algorithm>

#include "arcade/tessmove/GameManager.h"
#include "arcade/tessmove/GridUnit.h"
#include "arcade/tessmove/TessmoveTemplates.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"

namespace Tessmove {

namespace {

// Takes the nearest cell (unless going) and stands on it; the cell, or null.
GridUnit* TakeNearestCell(engine::GameObject& object, bool going) {
  GridUnit* cell = PlayerController::FindNeareastGrid(object.transform().position());
  if (!cell) return nullptr;
  // A piece being cleared must not become the occupant again, or its cell would stay blocked.
  if (!going) cell->SetOccupant(&object);
  const engine::Vector3 at = cell->transform().position(), here = object.transform().position();
  // Only x and z come from the cell; the piece keeps its own height.
  object.transform().SetPosition({at.x, here.y, at.z});
  return cell;
}

void MarkGoing(engine::GameObject& object) {
  if (auto* box = object.GetComponent<Box>()) box->isGoingToDie = true;
  if (auto* fixed = object.GetComponent<StaticBox>()) fixed->isGoingToDie = true;
}

template <class Piece>
void SubscribeToSnaps(Piece* piece) {
  // The piece's address is the key that Remove later uses.
  PlayerController::PlayerSnapToGrid.Add(piece, [piece] { piece->OnPlayerSnapToGrid(); });
  PlayerController::PlayerHasNewPosition.Add(piece, [piece] { piece->OnPlayerHasNewPosition(); });
}

void UnsubscribeFromSnaps(const void* piece) {
  PlayerController::PlayerSnapToGrid.Remove(piece);
  PlayerController::PlayerHasNewPosition.Remove(piece);
}

}  // namespace

// ---- the box ---------------------------------------------------------------

void Box::SetOnGrid() {
  // Without a cell, boxIndex keeps its last value, (-1, -1) at first.
  if (GridUnit* cell = TakeNearestCell(gameObject(), isGoingToDie)) boxIndex = cell->gridUnitIndex;
}

void Box::OnPlayerMoving(PlayerController::PlayerMoveDir direction) {
  const GameManager* flow = GameManager::Instance;
  if (!flow) return;
  // The search runs from this box back towards the figure. With a step of (1, 0) and this box at
  // (4, 2), it looks at (3, 2), then (2, 2): a box on the first and the figure on the second mean
  // this box moves.
  const engine::Vector2 back = PlayerController::BoardStep(direction) * -1;
  engine::Vector2 at = boxIndex;
  // The larger board dimension is enough to cross the board along either axis.
  for (int i = 0; i < std::max(flow->numberOfRow, flow->numberOfCollumn); ++i) {
    at = at + back;
    const GridUnit* cell = flow->Cell(at);
    const engine::GameObject* occupant = cell ? cell->Occupant() : nullptr;
    if (!occupant) return;  // off the board, or a gap before the figure
    if (occupant->GetComponent<PlayerController>()) {
      // A speed of 5 and a fixed step of 0.02 s give 0.1 units. Boxes in one line all use this
      // step, so their spacing holds.
      const float step = flow->playerSpeed * static_cast<float>(engine::Time::fixedDeltaTime());
      transform().SetPosition(transform().position() + PlayerController::WorldVector(direction) * step);
      return;
    }
  }
}

void Box::Start() {
  SetOnGrid();
  PlayerController::PlayerIsMoving.Add(this, [this](PlayerController::PlayerMoveDir d) { OnPlayerMoving(d); });
  SubscribeToSnaps(this);
}

void Box::OnDestroy() {
  PlayerController::PlayerIsMoving.Remove(this);
  UnsubscribeFromSnaps(this);
}

// ---- the static box --------------------------------------------------------

void StaticBox::SetOnGrid() { TakeNearestCell(gameObject(), isGoingToDie); }

void StaticBox::Start() {
  SetOnGrid();
  SubscribeToSnaps(this);
}

void StaticBox::OnDestroy() { UnsubscribeFromSnaps(this); }

// ---- clearing --------------------------------------------------------------

bool BreakWithAnimation(engine::GameObject& box) {
  // Read before the box is removed. An object carrying both components counts as a box.
  const bool wasStatic = IsStaticBox(box) && !IsBox(box);
  MarkGoing(box);
  if (engine::GameObject* copy = engine::Instantiate(&box, box.parent())) {
    MarkGoing(*copy);  // the copy is built afresh from the box's template
    if (auto* collider = copy->GetComponent<engine::BoxCollider>()) {
      // Disabling stops the collider here, without depending on when Destroy takes it away.
      collider->SetEnabled(false);
      engine::Destroy(collider);
    }
    if (auto* animator = copy->GetComponent<engine::Animator>()) animator->SetTrigger(kBreakState);
    engine::Destroy(copy, kBreakSeconds);
  }
  // The box goes last because the copy is made from it and placed under its parent.
  RemoveFromScene(&box);
  return wasStatic;
}

}  // namespace Tessmove
