/*
 * Turns keys or a stored input into the hero's speed, and its contacts into kills, pickups and
 * story steps. Each frame Update reads the keys if allowed, moves the body by inputH, then lets
 * the auto-attack swing. Move writes the speed to the rigid body and passes the result to
 * PixelCharacter, which drives the animator. Contacts arrive through OnTriggerEnter2D and are
 * sorted by tag; a marker can clear inputH, which the next Move then brakes on.
 */
#include "core/world/PixelCharacterController.h"

#include <cmath>
#include <string>

#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "core/world/FieldViews.h"
#include "core/world/GameControl.h"
#include "core/world/NoviceGameControl.h"
#include "core/world/PixelMonster.h"
#include "core/world/RoleControl.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Smoothing.h"
#include "platform/engine/Time.h"
#include "platform/physics/Physics2D.h"

void PixelCharacterController::Awake() {
  fx = engine::MakeHandle(gameObject().GetComponent<PixelCharacter>());
  collider2d = engine::MakeHandle(gameObject().GetComponent<engine::CapsuleCollider2D>());
  rb2d = engine::MakeHandle(gameObject().GetComponent<engine::Rigidbody2D>());
}

void PixelCharacterController::Start() {
  if (const engine::CapsuleCollider2D* capsule = collider2d.get()) {
    const float half = capsule->size.y / 2;
    // A capsule 2 high with its offset at y 1 gives a bottom of 0 and a top of 2.
    posBot = {capsule->offset.x, capsule->offset.y - half};
    posTop = {capsule->offset.x, capsule->offset.y + half};
  }
}

void PixelCharacterController::Update() {
  if (isInputMove) ReadKeys();
  Move(inputH, false, defaultMovement == MovementType::Run, false);
  AutoAttackOncePerSecond();
}

void PixelCharacterController::ReadKeys() {
  using engine::DeviceInput;
  // Only the press and the release change inputH, so between them it keeps its value, also one set
  // by other code.
  if (DeviceInput::GetKeyDown(leftKey))
    inputH = -1;
  else if (DeviceInput::GetKeyDown(rightKey))
    inputH = 1;
  if (DeviceInput::GetKeyUp(leftKey) || DeviceInput::GetKeyUp(rightKey)) inputH = 0;
}

// Paced by the game-second counter, which runs in every game state.
void PixelCharacterController::AutoAttackOncePerSecond() {
  const UserControl* user = UserControl::Instance;
  // After a swing at second 12 the timer holds 13, so the next comes when the counter reaches 13,
  // however many frames lie between.
  if (!isAutoAttack || !user || UpdataTimer > user->m_CurrentTimer) return;
  UpdataTimer = user->m_CurrentTimer + 1;
  const PixelCharacter* look = fx.get();
  // The facing serves as input here, so the hero pushes forward with the swing even when inputH is
  // 0.
  Move(static_cast<float>(look ? look->facing : 1), false, defaultMovement == MovementType::Run, false);
  Attack(true, true, true);
}

void PixelCharacterController::Move(float h, bool /*inputCrouch*/, bool inputRunning, bool /*inputJump*/) {
  // A dead hero keeps the speed and look it had, as nothing below runs.
  if (isDead) return;
  engine::Rigidbody2D* body = rb2d.get();
  engine::Vector2 v = body ? body->velocity() : engine::Vector2{};
  const float cap = inputRunning ? runSpeedMax : walkSpeedMax;
  const float acc = inputRunning ? runAcc : walkAcc;
  const float dt = static_cast<float>(engine::Time::deltaTime());
  const float brake = groundBrakeAcc * dt;
  if (std::fabs(h) > 0.01f) {
    // At or over the cap the speed eases back by the brake instead of snapping. At 60 frames a
    // second walking gains 10 / 60, about 0.17, a frame, and a speed of 2.6 comes back to 2.5 in
    // one frame of 0.1.
    if (h > 0 && v.x >= cap)
      v.x = engine::MoveTowards(v.x, cap, brake);
    else if (h < 0 && v.x <= -cap)
      v.x = engine::MoveTowards(v.x, -cap, brake);
    else
      v.x += acc * dt * h;
  } else {
    // Without input a walk of 2.5 brakes at 6 a second and stands after about 0.42 s.
    v.x = engine::MoveTowards(v.x, 0, brake);
  }
  if (v.y > 0) v.y += engine::Physics::gravity().y * (fallGravityMutiplier - 1) * dt;
  if (body) body->SetVelocity(v);
  PixelCharacter* look = fx.get();
  if (!look) return;
  // Both gaits are divided by the running cap, so walking at 2.5 gives 0.5 and running at 5 gives
  // 1. PixelCharacter starts its footstep loops on exactly these values, so the caps must keep
  // that ratio.
  look->SetMovingBlend(std::fabs(v.x) / runSpeedMax);
  look->SetSpeedVertical(v.y);
  // An input of 0.5 or less either way rounds to 0, which SetFacing ignores, so the hero keeps its
  // last side.
  look->SetFacing(static_cast<int>(std::nearbyint(h)));
  look->SetIsGrounded(isGrounded);
}

void PixelCharacterController::Attack(bool inputAttack, bool inputAttackContinuous, bool enabled) {
  if (!isAttack) return;
  PixelCharacter* look = fx.get();
  if (inputAttack) {
    const UserControl* user = UserControl::Instance;
    // The look's DungeonID picks the hero controller, so a body without a PixelCharacter makes no
    // effect.
    if (RoleControl* hero = user && look ? user->GetRoleControl(look->DungeonID).get() : nullptr)
      hero->AttackMonster(enabled);
    if (look) look->Attack();
  }
  if (look) look->SetIsAttacking(inputAttackContinuous);
}

// This form does not ask isAttack, so it swings even while attacks are off.
void PixelCharacterController::Attack() {
  if (PixelCharacter* look = fx.get()) {
    look->Attack();
    look->SetIsAttacking(true);
  }
}

void PixelCharacterController::SetIsDead(bool b) {
  isDead = b;
  if (PixelCharacter* look = fx.get()) {
    look->SetIsDead(b);
    if (b) look->DropWeapon();
  }
}

void PixelCharacterController::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& target = other.gameObject();
  if (target.CompareTag("Monster")) {
    HitMonster(other);
  } else if (target.CompareTag("Item")) {
    engine::Destroy(&target);
  } else {
    TutorialMarker(target.tag());
  }
}

void PixelCharacterController::HitMonster(engine::Collider2D& other) {
  engine::GameObject& target = other.gameObject();
  PixelMonster* pm = target.GetComponent<PixelMonster>();
  if (!pm) return;
  engine::Vector3 hitPoint = target.transform().position();
  // The hit point is raised by the full box height: a body at y 0.5 with a box 1 high gives 1.5.
  if (const auto* box = target.GetComponent<engine::BoxCollider2D>()) hitPoint.y += box->size.y;
  const BattleTypes kind = GameConfig::Instance ? GameConfig::Instance->GetBattleTypes() : BattleTypes::Empty;
  switch (kind) {
    case BattleTypes::GameControlBattle:
      if (GameControl* field = GameControl::Instance)
        field->KillMonster(&target, pm->MonsterID, pm->MonsterIdx, hitPoint, pm->Flag);
      break;
    case BattleTypes::NoviceGameControlBattle:
      if (NoviceGameControl* field = NoviceGameControl::Instance)
        field->KillMonster(&target, pm->MonsterID, pm->MonsterIdx, hitPoint);
      break;
    case BattleTypes::Battle3D:
      return;
    default:
      engine::Debug::LogError("battleTypes:" + std::string(engine::EnumToName(kind)));
      return;
  }
  // pm is read after the kill call, so KillMonster must leave the body in place and remove it
  // later. A body already marked dead by then gets no swing.
  if (!pm->GetIsDead()) Attack(true, true, true);
}

// The tutorial's markers: the hero stops at the house, the stall and the smithy.
void PixelCharacterController::TutorialMarker(const std::string& tag) {
  struct Marker {
    const char* tag;
    const char* step;
    bool stops;
  };
  static constexpr Marker kMarkers[] = {{"HouseLogin", "V5", true},
                                        {"StallLogin", "V2_3", true},
                                        {"HouseHLogin", "V2_5", true},
                                        {"GravestoneStartGame", "V3", false}};
  for (const Marker& marker : kMarkers) {
    if (tag != marker.tag) continue;
    // Clearing the input before the story step lets any input that step sets survive.
    if (marker.stops) inputH = 0;
    fieldviews::StoryButtonNext(marker.step);
    return;
  }
}
