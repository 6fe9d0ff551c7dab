#pragma once
// What the figure pushes and what stops it: the box, pushed along by a figure moving
// into it (with the boxes touching it in line), and the static box, which never moves.
// Both take their nearest cell on their first frame and after every cell the figure
// slides, unless they are being cleared.

#include "arcade/tessmove/PlayerController.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace Tessmove {

class Box : public engine::Component {
 public:
  engine::Vector2 boxIndex{-1, -1};
  bool isGoingToDie = false;

  void SetOnGrid();
  // The figure moves this frame: the box moves with it when the cells behind it, against
  // the direction, hold boxes up to the figure.
  void OnPlayerMoving(PlayerController::PlayerMoveDir direction);
  void OnPlayerSnapToGrid() { SetOnGrid(); }
  void OnPlayerHasNewPosition() { SetOnGrid(); }

  void Start() override;
  void OnDestroy() override;
};

class StaticBox : public engine::Component {
 public:
  bool isGoingToDie = false;

  void SetOnGrid();
  void OnPlayerSnapToGrid() { SetOnGrid(); }
  void OnPlayerHasNewPosition() { SetOnGrid(); }

  void Start() override;
  void OnDestroy() override;
};

// Clears a box or static box: it is marked as going, a copy of it without its collider
// plays the break ("Destroy") and goes 0.7 s later, and the box itself is removed at
// once (its cell is free). True when it was a static box and not a box.
bool BreakWithAnimation(engine::GameObject& box);

}  // namespace Tessmove
