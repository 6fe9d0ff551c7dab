#pragma once
// A cell of the board: its index and what stands on it (the figure, a box or a static
// box; cubes never take a cell). An occupant that is gone, or going (a box being
// cleared), counts as none, so clearing a box frees its cell without more bookkeeping.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace Tessmove {

class GridUnit : public engine::Component {
 public:
  engine::Vector2 gridUnitIndex{-1, -1};
  engine::Handle<engine::GameObject> objectOnThisGridUnit;

  // The occupant, or null.
  engine::GameObject* Occupant() const;
  void SetOccupant(engine::GameObject* object);
  int X() const { return static_cast<int>(gridUnitIndex.x); }
  int Y() const { return static_cast<int>(gridUnitIndex.y); }

  // The figure has left its cell: a cell holding the figure or a box is freed (a static
  // box stays).
  void OnPlayerChangePosition();

  void Start() override;
  void OnDestroy() override;
};

// Whether the object is a box or a static box, and which.
bool IsBox(const engine::GameObject& object);
bool IsStaticBox(const engine::GameObject& object);
// Whether the object is a box or static box being cleared.
bool IsGoingToDie(const engine::GameObject& object);

// Takes an object out of play at once (it stops touching, being found and taking part)
// and destroys it at the frame's end.
void RemoveFromScene(engine::GameObject* object);

}  // namespace Tessmove
