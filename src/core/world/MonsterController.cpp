/*
 * Turns the walker's state into horizontal motion and animation. Update derives the input, blends
 * the gait and hands over to Move, which adjusts the velocity and passes speed, facing and ground
 * contact to the PixelMonster. The ground is tested after Move, so each move uses the contact
 * found one frame earlier.
 */
#include "core/world/MonsterController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Smoothing.h"
#include "platform/engine/Time.h"
#include "platform/physics/Physics2D.h"

void MonsterController::Update() {
  const bool running = defaultMovement == MovementType::Walk ? inputMoveModifier : !inputMoveModifier;
  inputMove.x = StateInputX();
  BlendTowards(std::fabs(inputMove.x) > 0.01f ? (running ? 1.0f : 0.5f) : 0.0f);
  Move(inputMove.x, running);
  isGrounded = TestGround();
  if (isGrounded) jumpTimer += static_cast<float>(engine::Time::deltaTime());
}

// Calls Attack at once and then every timeout seconds; death is noticed only when a wait ends.
engine::Routine MonsterController::AutoAttack(float timeout) {
  while (!isDead) {
    Attack(true);
    co_await engine::WaitForSeconds(timeout);
  }
}

bool MonsterController::MayAttackNow() const {
  if (isInJumpPrepare) return false;
  if (!isGrounded && !canAttackInAir) return false;
  return canAttackWhenMoving || !IsMoving();
}

bool MonsterController::IsMoving() const { return std::fabs(Velocity().x) > 0.01f; }

void MonsterController::Move(float inputX, bool running) {
  engine::Vector2 v = Velocity();
  if (isDead) {
    v = {0, 0};
    inputX = 0;
  }
  PixelMonster* body = pm.get();
  if ((body && body->IsAttacking() && !canAttackWhenMoving) || isInJumpPrepare) inputX = 0;

  const float dt = static_cast<float>(engine::Time::deltaTime());
  const float cap = isGrounded ? (running ? runSpeedMax : walkSpeedMax) : airSpeedMax;
  const float acc = isGrounded ? (running ? runAcc : walkAcc) : airAcc;
  const float brake = isGrounded ? groundBrakeAcc : airBrakeAcc;
  if (std::fabs(inputX) > 0.01f) {
    const float direction = inputX > 0 ? 1.0f : -1.0f;
    // Above the cap the speed is braked down rather than cut. Below it, a walker with acceleration
    // 10, cap 0.7, full input and frames of 0.02 s goes 0.2, 0.4, 0.6, 0.7.
    if (v.x * direction > cap)
      v.x = engine::MoveTowards(v.x, cap * direction, brake * dt);
    else
      v.x = std::clamp(v.x + acc * dt * inputX, -cap, cap);
  } else {
    v.x = engine::MoveTowards(v.x, 0, brake * dt);
  }
  if (v.y > 0) {
    const float gravityY = engine::Physics2D::gravity().y * (rb2d ? rb2d->gravityScale : 1.0f);
    // Physics already applies gravity once, so only the multiplier less 1 is added: a multiplier
    // of 3 adds 2 more shares while the body rises.
    v.y += gravityY * ((inputJump ? jumpGravityMutiplier : fallGravityMutiplier) - 1) * dt;
  }
  SetVelocity(v);
  if (!body) return;
  body->SetSpeedVertical(v.y);
  body->SetFacing(static_cast<int>(std::nearbyint(inputX)));
  body->SetIsGrounded(isGrounded);
}
