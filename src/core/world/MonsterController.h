#pragma once
// A walking monster: its walking state becomes a horizontal input, which
// accelerates the body up to the walking cap on the ground or the air cap
// otherwise and brakes it without input. Dead bodies stand still. Jumps are
// carried in the members but never requested.

#include "core/world/MonsterMover.h"
#include "core/world/MovementType.h"
#include "platform/engine/Routine.h"

class MonsterController : public MonsterMover {
 public:
  void Update() override;

  // Attack(true) and a wait of timeout seconds, over and over while the body lives.
  engine::Routine AutoAttack(float timeout);

  MovementType defaultMovement = MovementType::Walk;
  float walkSpeedMax = 2.5f, walkAcc = 10;
  float runSpeedMax = 5, runAcc = 10;
  float airSpeedMax = 2, airAcc = 8;
  float groundBrakeAcc = 6, airBrakeAcc = 1;
  float jumpSpeed = 5, jumpCooldown = 0.55f, jumpDelay = 0.5f;
  float jumpGravityMutiplier = 0.6f, fallGravityMutiplier = 1.3f;
  bool canAttackInAir = true, canAttackWhenMoving = true;
  bool inputMoveModifier = false, inputJump = false;
  bool isInJumpPrepare = false;
  // Seconds on the ground since the last jump.
  float jumpTimer = 0;

 protected:
  bool StopsOnNewState() const override { return true; }
  bool MayAttackNow() const override;

 private:
  void Move(float inputX, bool running);
  bool IsMoving() const;
};
