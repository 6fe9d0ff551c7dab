/*
 * Flies a body by easing its velocity toward the direction of its walking state, and turns its
 * gravity on at death. The state is read afresh each frame, so a new one steers the body from the
 * next update on, while a dead body's velocity is left to physics.
 */
#include "core/world/MonsterFlyingController.h"

#include <cmath>

#include "platform/engine/Smoothing.h"
#include "platform/engine/Time.h"

void MonsterFlyingController::Update() {
  inputMove = {StateInputX(), 0};
  BlendTowards(std::fabs(inputMove.x));
  if (PixelMonster* body = pm.get()) {
    const float step = movingBlendTransitionSpeed * static_cast<float>(engine::Time::deltaTime());
    body->SetSpeedVertical(engine::MoveTowards(body->speedVertical, inputMove.y, step));
  }
  if (!isDead) {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    isMoving = std::fabs(inputMove.x) > 0.01f || std::fabs(inputMove.y) > 0.01f;
    // From rest, acc 8 brings the body to speedMax 2 in 2 / 8 = 0.25 s.
    const float rate = (isMoving ? acc : brakeAcc) * dt;
    const engine::Vector2 v = Velocity();
    SetVelocity({engine::MoveTowards(v.x, inputMove.x * speedMax, rate),
                 engine::MoveTowards(v.y, inputMove.y * speedMax, rate)});
  }
  isGrounded = TestGround();
}

void MonsterFlyingController::SetIsDead(bool b) {
  MonsterMover::SetIsDead(b);
  if (engine::Rigidbody2D* body = rb2d.get()) body->gravityScale = b ? deadGravityScale : 0;
}
