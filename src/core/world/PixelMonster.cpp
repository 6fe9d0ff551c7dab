/*
 * Keeps a monster's hit points and state, and mirrors the state into its animator. The field code
 * calls CheckHP for a hit and later SetIsDead, which also takes the body out of contact with the
 * hero. Most setters store their value first, so the state holds even without an animator.
 */
#include "core/world/PixelMonster.h"

#include "platform/physics/Collider2D.h"
#include "toolkit/ToolsManager.h"

void PixelMonster::Awake() {
  if (!animator) animator = engine::MakeHandle(gameObject().GetComponentInChildren<engine::Animator>(true));
}

// Bodies of one template start their loops at different points.
void PixelMonster::Start() {
  if (engine::Animator* a = Anim()) a->SetFloat("LoopCycleOffset", ToolsManager::GetRandom(0.0f, 1.0f));
}

// HP may go below zero: 10 dies on the first hit, while 25 goes to 15, 5 and -5. Each call takes
// points, so the caller must leave out bodies already dying.
bool PixelMonster::CheckHP() {
  HP -= kHitDamage;
  return HP < 1;
}

void PixelMonster::Attack() {
  if (engine::Animator* a = Anim()) a->SetTrigger("Attack");
}

void PixelMonster::InjuredFront() {
  if (engine::Animator* a = Anim()) a->SetTrigger("InjuredFront");
}

void PixelMonster::InjuredBack() {
  if (engine::Animator* a = Anim()) a->SetTrigger("InjuredBack");
}

void PixelMonster::SetIsDead(bool b) {
  isDead = b;
  if (engine::Animator* a = Anim()) a->SetBool("IsDead", b);
  // With the box off, the hero's trigger no longer meets the body; passing false turns the box and
  // the fx on again for reuse.
  if (auto* box = gameObject().GetComponent<engine::BoxCollider2D>()) box->SetEnabled(!b);
  if (engine::GameObject* effect = fx.get()) effect->SetActive(!b);
}

void PixelMonster::SetMovingBlend(float v) {
  movingBlend = v;
  if (engine::Animator* a = Anim()) a->SetFloat("MovingBlend", v);
}

void PixelMonster::SetSpeedVertical(float v) {
  speedVertical = v;
  if (engine::Animator* a = Anim()) a->SetFloat("SpeedVertical", v);
}

void PixelMonster::SetIsGrounded(bool b) {
  isGrounded = b;
  if (engine::Animator* a = Anim()) a->SetBool("IsGrounded", b);
}

void PixelMonster::SetIsInJumpPrepare(bool b) {
  isInJumpPrepare = b;
  // The animator's parameter is "IsJumpPrepare", which differs from the field's name.
  if (engine::Animator* a = Anim()) a->SetBool("IsJumpPrepare", b);
}

void PixelMonster::SetIsHiding(bool b) {
  isHiding = b;
  if (engine::Animator* a = Anim()) a->SetBool("IsHiding", b);
}

void PixelMonster::SetFacing(int f) {
  if (f == 0) return;
  facing = f;
  // The whole scale is replaced, so any other size set on the body is lost.
  transform().localScale = {1, 1, static_cast<float>(f)};
}

bool PixelMonster::IsAttacking() const {
  engine::Animator* a = Anim();
  return a && a->IsInState(a->GetLayerIndex("Attack"), "Attack");
}

void PixelMonster::OnDieFx() {
  if (!dieFx) return;
  // Placed under the parent, the effect does not vanish with the body.
  engine::GameObject* effect = engine::Instantiate(*dieFx, gameObject().parent());
  if (effect) effect->transform().SetPosition(transform().position());
}
