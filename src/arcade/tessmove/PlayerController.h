#pragma once
// The figure: a swipe on the touch plane slides it over the free cells in one of four
// directions, pushing the boxes in its way; it registers on the board's cells, and dies
// (a second later) when the controller finds it boxed in.
//
// Directions as board steps: Left x + 1, Right x - 1, Back y - 1, Forward y + 1; as
// world vectors (1, 0, 0), (-1, 0, 0), (0, 0, -1), (0, 0, 1).

#include "arcade/kit/StaticEvent.h"
#include "arcade/tessmove/GameManager.h"
#include "arcade/tessmove/GameState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace Tessmove {

class GridUnit;

class PlayerController : public engine::Component {
 public:
  enum class PlayerMoveDir { Left = 0, Right = 1, Back = 2, Forward = 3 };
  static constexpr PlayerMoveDir kDirections[] = {PlayerMoveDir::Left, PlayerMoveDir::Right, PlayerMoveDir::Back,
                                                  PlayerMoveDir::Forward};

  static arcadekit::StaticEvent<> PlayerDied;
  // Every frame the figure moves, with its direction (the boxes in line move with it).
  static arcadekit::StaticEvent<PlayerMoveDir> PlayerIsMoving;
  // A cell slid: the cells forget the figure and the boxes...
  static arcadekit::StaticEvent<> PlayerHasChangedPosition;
  // ... and everything takes its nearest cell again once the figure has.
  static arcadekit::StaticEvent<> PlayerHasNewPosition;
  // The slide ended on a cell.
  static arcadekit::StaticEvent<> PlayerSnapToGrid;

  engine::Vector2 playerIndex{-1, -1};
  engine::Vector3 originalMousePos;
  engine::Vector3 swipeDirection;
  int touchPlaneLayer = 10;
  bool touchMoved = false;

  // A direction's step on the board and its world vector.
  static engine::Vector2 BoardStep(PlayerMoveDir direction);
  static engine::Vector3 WorldVector(PlayerMoveDir direction);
  // The board cell nearest to the position (the first in scan order on a tie), or null.
  static GridUnit* FindNeareastGrid(engine::Vector3 position);

  void OnTouchStateChanged(GameManager::TouchState state);
  void OnGameStateChanged(GameState newState, GameState oldState);
  void OnNewGridHasBeenCreated() { SetOnGrid(); }
  void PlayerMove(engine::Vector3 swipe);
  // The free cells between the figure and the first static box or the board's edge that
  // way: the boxes between are pushed together into the far end of that stretch.
  int CheckGridToMove(PlayerMoveDir direction) const;
  engine::Routine MovePlayerToTargetGridUnit(PlayerMoveDir direction, int stepAvailable);
  void SetOnGrid();
  void ResetTouchInfor();
  void Die();
  // A slide is under way; a swipe released meanwhile is ignored.
  bool IsSliding() const { return slide_.IsRunning(); }

  int ExecutionOrder() const override { return TessmoveOrder::kPlayerController; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine WaitToTakeScreenShot();
  // Where the pointer's ray meets the touch plane.
  bool TouchPlanePoint(engine::Vector3& point) const;

  engine::RoutineHandle slide_;
};

}  // namespace Tessmove
