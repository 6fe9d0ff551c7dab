/*
 * Holds the state and the helpers that the concrete monster controllers build their Update on.
 * Awake looks up the body's parts once and keeps them as handles; velocity and blend calls do
 * nothing when the part is absent. Field code sets the walking state, and the controllers turn it
 * into movement through StateInputX.
 */
#include "core/world/MonsterMover.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Smoothing.h"
#include "platform/engine/Time.h"
#include "platform/physics/Physics2D.h"

void MonsterMover::Awake() {
  pm = engine::MakeHandle(gameObject().GetComponent<PixelMonster>());
  collider2d = engine::MakeHandle(gameObject().GetComponent<engine::Collider2D>());
  rb2d = engine::MakeHandle(gameObject().GetComponent<engine::Rigidbody2D>());
  isOnTrigger = kStand;
}

void MonsterMover::SetStop() {
  isOnTrigger = kStand;
  SetVelocity({0, 0});
  if (PixelMonster* body = pm.get()) body->SetMovingBlend(0);
}

void MonsterMover::SetIsOnTrigger(int flag, bool isDestroy) {
  // A walker drops its speed with every new state, while a flyer keeps its velocity and eases into
  // the new direction.
  if (StopsOnNewState()) SetVelocity({0, 0});
  isOnTrigger = flag;
  if (isDestroy) engine::Destroy(&gameObject(), kDestroyDelay);
}

void MonsterMover::SetIsDead(bool b) {
  isDead = b;
  if (PixelMonster* body = pm.get()) body->SetIsDead(b);
}

void MonsterMover::Attack(bool attack) {
  if (!MayAttackNow()) return;
  if (attack)
    if (PixelMonster* body = pm.get()) body->Attack();
}

void MonsterMover::OnTriggerAttack() {
  Attack(true);
  isOnTrigger = kStand;
  SetVelocity({0, 0});
}

float MonsterMover::StateInputX() const {
  if (isOnTrigger == kWalkLeft) return -1;
  if (isOnTrigger == kWalkRight) return 1;
  return 0;
}

bool MonsterMover::TestGround() const {
  const engine::Vector3 at = transform().position();
  const auto found = engine::Physics2D::OverlapBoxAll({at.x, at.y}, groundCheckSize);
  const engine::Collider2D* own = collider2d.get();
  // Two hits are enough: at most one of them is the body's own collider, so a second must be
  // something else.
  for (std::size_t i = 0; i < found.size() && i < 2; ++i)
    if (found[i] != own) return true;
  return false;
}

engine::Vector2 MonsterMover::Velocity() const {
  const engine::Rigidbody2D* body = rb2d.get();
  return body ? body->velocity() : engine::Vector2{};
}

void MonsterMover::SetVelocity(engine::Vector2 v) {
  if (engine::Rigidbody2D* body = rb2d.get()) body->SetVelocity(v);
}

void MonsterMover::BlendTowards(float goal) {
  PixelMonster* body = pm.get();
  if (!body) return;
  // At the default speed of 2 per second, a blend goes from 0 to 1 in half a second.
  const auto step = movingBlendTransitionSpeed * static_cast<float>(engine::Time::deltaTime());
  body->SetMovingBlend(engine::MoveTowards(body->GetMovingBlend(), goal, step));
}
