/*
 * Turns a swipe into a slide along one board axis and keeps the figure registered on the cell it
 * reaches. The controller's touch events give the start and end of the swipe; PlayerMove picks the
 * direction, CheckGridToMove counts the cells once, and a routine slides that many, one after
 * another. After each cell the board first forgets the figure and the boxes, then the figure
 * registers, then the others are told to. PlayerSnapToGrid closes the whole slide and hands
 * control back to GameManager.
 */
#include "arcade/tessmove/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "arcade/tessmove/GridUnit.h"
#include "arcade/tessmove/SoundManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DeviceInput.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Physics.h"

namespace Tessmove {

arcadekit::StaticEvent<> PlayerController::PlayerDied;
arcadekit::StaticEvent<PlayerController::PlayerMoveDir> PlayerController::PlayerIsMoving;
arcadekit::StaticEvent<> PlayerController::PlayerHasChangedPosition;
arcadekit::StaticEvent<> PlayerController::PlayerHasNewPosition;
arcadekit::StaticEvent<> PlayerController::PlayerSnapToGrid;

namespace {

// The figure's distance moved in one frame of a slide.
float SlideStep() {
  // Uses the fixed time step though it is applied once per rendered frame, so the slide's pace
  // follows the frame rate.
  const GameManager* flow = GameManager::Instance;
  return flow ? flow->playerSpeed * static_cast<float>(engine::Time::fixedDeltaTime()) : 0.0f;
}

// x and z of the cell's position, the object's own height.
void PutOn(engine::Transform& tf, const GridUnit& cell) {
  const engine::Vector3 at = cell.transform().position();
  tf.SetPosition({at.x, tf.position().y, at.z});
}

}  // namespace

engine::Vector2 PlayerController::BoardStep(PlayerMoveDir direction) {
  switch (direction) {
    case PlayerMoveDir::Left: return {1, 0};
    case PlayerMoveDir::Right: return {-1, 0};
    case PlayerMoveDir::Back: return {0, -1};
    case PlayerMoveDir::Forward: return {0, 1};
  }
  return {};
}

engine::Vector3 PlayerController::WorldVector(PlayerMoveDir direction) {
  const engine::Vector2 step = BoardStep(direction);
  return {step.x, 0, step.y};
}

GridUnit* PlayerController::FindNeareastGrid(engine::Vector3 position) {
  if (!GameManager::Instance) return nullptr;
  GridUnit* nearest = nullptr;
  // Starting at infinity lets the first cell win whatever its distance; a board without cells
  // returns null.
  float best = std::numeric_limits<float>::infinity();
  for (GridUnit* cell : GameManager::Instance->Cells()) {
    const float d = Distance(cell->transform().position(), position);
    if (d < best) {  // strictly nearer: a tie keeps the earlier cell
      best = d;
      nearest = cell;
    }
  }
  return nearest;
}

void PlayerController::OnEnable() {
  // Once enabled, the figure hears NewGridHasBeenCreated, which is how it gets its first cell and
  // playerIndex.
  GameManager::TouchStateChange.Add(this, [this](GameManager::TouchState state) { OnTouchStateChanged(state); });
  GameManager::GameStateChanged.Add(this, [this](GameState now, GameState old) { OnGameStateChanged(now, old); });
  GameManager::NewGridHasBeenCreated.Add(this, [this] { OnNewGridHasBeenCreated(); });
}

void PlayerController::OnDisable() {
  GameManager::TouchStateChange.Remove(this);
  GameManager::GameStateChanged.Remove(this);
  GameManager::NewGridHasBeenCreated.Remove(this);
}

bool PlayerController::TouchPlanePoint(engine::Vector3& point) const {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  const engine::Vector2 pointer = engine::DeviceInput::mousePosition();
  engine::RaycastHit hit;
  // The mask lets the ray meet the touch plane's layer alone, so boxes and cells can't block it:
  // layer 10 gives 1 << 10 = 1024. On a miss the caller's point is left as it was.
  if (!engine::Physics::Raycast(camera->ScreenPointToRay({pointer.x, pointer.y, 0}), hit,
                                std::numeric_limits<float>::infinity(), 1 << touchPlaneLayer))
    return false;
  point = hit.point;
  return true;
}

void PlayerController::OnTouchStateChanged(GameManager::TouchState state) {
  GameManager* flow = GameManager::Instance;
  if (!flow || flow->GetGameState() != GameState::Playing || flow->gamePause) return;
  engine::Vector3 point;
  switch (state) {
    case GameManager::TouchState::Enter:
      if (TouchPlanePoint(point)) originalMousePos = point;
      break;
    case GameManager::TouchState::Move: touchMoved = true; break;
    case GameManager::TouchState::Exit:
      if (!TouchPlanePoint(point) || !touchMoved) break;  // released off the plane: the swipe waits
      swipeDirection = point - originalMousePos;
      // With the default threshold of 0.2, a drag of 0.1 moves nothing. A swipe that is too short,
      // or released during a check or a slide, is dropped and not kept for later, as touchMoved is
      // cleared below either way.
      if (!flow->isChecking && !IsSliding() && swipeDirection.magnitude() > flow->touchOrDragThreshold)
        PlayerMove(swipeDirection);
      touchMoved = false;
      break;
  }
}

void PlayerController::OnGameStateChanged(GameState newState, GameState /*oldState*/) {
  // Forgets any press made before the run, so its release can't move the figure.
  if (newState == GameState::Playing) ResetTouchInfor();
}

void PlayerController::ResetTouchInfor() {
  originalMousePos = {};
  swipeDirection = {};
  touchMoved = false;
}

void PlayerController::PlayerMove(engine::Vector3 swipe) {
  if (SoundManager* sound = SoundManager::Instance) sound->PlayEffect(sound->pushingBoxes);
  const engine::Vector3 flat = engine::Vector3{swipe.x, 0, swipe.z}.normalized();
  PlayerMoveDir direction;
  // The larger part of the swipe wins and a tie goes to z: (3, 0, -4) becomes (0.6, 0, -0.8) and
  // so Back. A positive x is Left, in keeping with BoardStep.
  if (std::fabs(flat.x) > std::fabs(flat.z))
    direction = flat.x > 0 ? PlayerMoveDir::Left : PlayerMoveDir::Right;
  else
    direction = flat.z > 0 ? PlayerMoveDir::Forward : PlayerMoveDir::Back;
  // The count is taken before the slide begins and isn't renewed on the way. The handle is kept
  // for IsSliding.
  slide_ = StartCoroutine(MovePlayerToTargetGridUnit(direction, CheckGridToMove(direction)));
}

int PlayerController::CheckGridToMove(PlayerMoveDir direction) const {
  const GameManager* flow = GameManager::Instance;
  if (!flow) return 0;
  const engine::Vector2 step = BoardStep(direction);
  engine::Vector2 at = playerIndex;
  int free = 0;
  // The longer side is enough steps to cross the board either way; the edge ends the loop sooner.
  for (int i = 0; i < std::max(flow->numberOfRow, flow->numberOfCollumn); ++i) {
    at = at + step;
    const GridUnit* cell = flow->Cell(at);
    if (!cell) break;
    const engine::GameObject* occupant = cell->Occupant();
    // Boxes are passed over without being counted. From x = 0 going Left on five columns with a
    // box at 2, cells 1, 3 and 4 count: the figure stops at 3 and the box at 4. A static box at 4
    // would make it 2 cells.
    if (!occupant)
      ++free;
    else if (IsStaticBox(*occupant))
      break;
  }
  return free;
}

engine::Routine PlayerController::MovePlayerToTargetGridUnit(PlayerMoveDir direction, int stepAvailable) {
  // A blocked swipe ends here without PlayerSnapToGrid, so it doesn't count as a move.
  if (stepAvailable <= 0) co_return;
  engine::Vector2 target = playerIndex;
  for (int cellsSlid = 0; cellsSlid < stepAvailable; ++cellsSlid) {
    target = target + BoardStep(direction);
    const GameManager* flow = GameManager::Instance;
    const GridUnit* cell = flow ? flow->Cell(target) : nullptr;
    if (!cell) co_return;
    const engine::Vector3 goal = cell->transform().position(), from = transform().position();
    const engine::Vector3 movement{goal.x - from.x, 0, goal.z - from.z};
    const float distance = movement.magnitude();
    const engine::Vector3 along = distance > 1e-5f ? movement * (1 / distance) : engine::Vector3{};
    float moved = 0;
    while (true) {
      co_await engine::NextFrame();
      const engine::Vector3 step = along * SlideStep();
      moved += step.magnitude();
      // The step that would reach the goal isn't made: with steps of 0.3 and a goal 1 away, the
      // figure stops at 0.9 and SetOnGrid puts it on the nearest cell, the goal.
      if (moved >= distance) break;
      transform().SetPosition(transform().position() + step);
      PlayerIsMoving.Raise(direction);
    }
    // Must come before SetOnGrid: it empties the cells holding the figure or a box, and would wipe
    // a fresh registration.
    PlayerHasChangedPosition.Raise();
    SetOnGrid();
  }
  if (const GridUnit* cell = FindNeareastGrid(transform().position())) PutOn(transform(), *cell);
  PlayerSnapToGrid.Raise();
}

void PlayerController::SetOnGrid() {
  GridUnit* cell = FindNeareastGrid(transform().position());
  if (!cell) return;
  // The figure's cell and playerIndex are set before the event, so listeners taking their own
  // cells find the figure in place.
  cell->SetOccupant(&gameObject());
  playerIndex = cell->gridUnitIndex;
  PutOn(transform(), *cell);
  PlayerHasNewPosition.Raise();
}

void PlayerController::Die() { StartCoroutine(WaitToTakeScreenShot()); }

engine::Routine PlayerController::WaitToTakeScreenShot() {
  co_await engine::WaitForSeconds(1);
  // Leads to GameManager::GameOver; until then the state is still Playing.
  PlayerDied.Raise();
}

}  // namespace Tessmove
