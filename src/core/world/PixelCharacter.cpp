/*
 * Passes the hero's movement and state on to the rig's animator, and times the blinks. Setters
 * that keep a field store it before looking for the animator, so the getters hold even on a body
 * without one. Update counts blinkTimer down and draws a new wait each time it runs out.
 */
#include "core/world/PixelCharacter.h"

#include <algorithm>

#include "config/AudioClipType.h"
#include "platform/engine/Time.h"
#include "toolkit/ToolsManager.h"

void PixelCharacter::Awake() {
  if (!animator) animator = engine::MakeHandle(gameObject().GetComponentInChildren<engine::Animator>(true));
}

void PixelCharacter::Start() { DrawBlinkWait(); }

void PixelCharacter::Update() {
  blinkTimer -= static_cast<float>(engine::Time::deltaTime());
  if (blinkTimer > 0) return;
  DrawBlinkWait();
  // The new wait is already drawn, so a face that does not blink just skips its turn.
  if (expression == ExpressionType::Normal || expression == ExpressionType::Shy)
    if (engine::Animator* a = Anim()) a->SetTrigger("Blink");
}

void PixelCharacter::DrawBlinkWait() {
  // The floor of 0.1 s keeps an interval of zero from blinking every frame.
  blinkTimer = std::max(kMinBlinkSeconds, ToolsManager::GetRandom(blinkInterval.x, blinkInterval.y));
}

void PixelCharacter::Attack() {
  if (engine::Animator* a = Anim()) a->SetTrigger("Attack");
}

void PixelCharacter::SetFacing(int f) {
  if (f == 0) return;
  facing = f;
  engine::Animator* a = Anim();
  if (!a) return;
  engine::Transform& rig = a->transform();
  rig.localScale = {1, 1, static_cast<float>(f)};
  // The shift changes side with the facing: -0.064 for 1, 0.064 for -1.
  rig.localPosition.x = kRigShiftX * static_cast<float>(f);
}

void PixelCharacter::SetMovingBlend(float b) {
  // The exact comparison works because the controller's MoveTowards ends on the cap itself, not
  // near it.
  if (b == 0.5f) ToolsManager::AddMusicAudioSource(&gameObject(), AudioClipType::Characterwalking);
  if (b == 1.0f) ToolsManager::AddMusicAudioSource(&gameObject(), AudioClipType::Characterrunning);
  movingBlend = b;
  if (engine::Animator* a = Anim()) a->SetFloat("MovingBlend", b);
}

void PixelCharacter::SetIsAttacking(bool b) {
  isAttacking = b;
  if (engine::Animator* a = Anim()) a->SetBool("IsAttacking", b);
}

void PixelCharacter::SetSpeedVertical(float v) {
  if (engine::Animator* a = Anim()) a->SetFloat("SpeedVertical", v);
}

void PixelCharacter::SetIsGrounded(bool b) {
  if (engine::Animator* a = Anim()) a->SetBool("IsGrounded", b);
}

void PixelCharacter::SetIsCrouching(bool b) {
  if (engine::Animator* a = Anim()) a->SetBool("IsCrouching", b);
}

void PixelCharacter::SetIsDead(bool b) {
  if (engine::Animator* a = Anim()) a->SetBool("IsDead", b);
}

void PixelCharacter::DropWeapon() {
  if (engine::GameObject* weapon = gameObject().FindChild("Weapon Slot")) weapon->SetActive(false);
}
