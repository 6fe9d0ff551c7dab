/*
 * Decides what counts as standing on a cell and frees cells as the figure moves on. After each
 * cell slid, the figure's event makes every listening cell forget a figure or box, and those then
 * register again.
 */
#include "arcade/tessmove/GridUnit.h"

#include "arcade/tessmove/Boxes.h"
#include "arcade/tessmove/PlayerController.h"

namespace Tessmove {

engine::GameObject* GridUnit::Occupant() const {
  engine::GameObject* object = objectOnThisGridUnit.get();
  // An inactive object counts as gone, so RemoveFromScene frees the cell at once, though the
  // object lasts until the frame's end.
  if (!object || !object->activeInHierarchy() || IsGoingToDie(*object)) return nullptr;
  return object;
}

void GridUnit::SetOccupant(engine::GameObject* object) {
  objectOnThisGridUnit = object ? object->handle() : engine::Handle<engine::GameObject>{};
}

void GridUnit::OnPlayerChangePosition() {
  // Reads the handle itself, not Occupant, so a box already being cleared is forgotten too.
  engine::GameObject* object = objectOnThisGridUnit.get();
  if (object && (object->GetComponent<PlayerController>() || object->GetComponent<Box>())) SetOccupant(nullptr);
}

void GridUnit::Start() {
  PlayerController::PlayerHasChangedPosition.Add(this, [this] { OnPlayerChangePosition(); });
}

void GridUnit::OnDestroy() { PlayerController::PlayerHasChangedPosition.Remove(this); }

bool IsBox(const engine::GameObject& object) { return object.GetComponent<Box>() != nullptr; }

bool IsStaticBox(const engine::GameObject& object) { return object.GetComponent<StaticBox>() != nullptr; }

bool IsGoingToDie(const engine::GameObject& object) {
  if (auto* box = object.GetComponent<Box>(); box && box->isGoingToDie) return true;
  auto* fixed = object.GetComponent<StaticBox>();
  return fixed && fixed->isGoingToDie;
}

void RemoveFromScene(engine::GameObject* object) {
  if (!object || object->IsDestroyed()) return;
  object->SetActive(false);
  engine::Destroy(object);
}

}  // namespace Tessmove
