/*
 * Builds the hero's body and drives it through handles. Start gathers the scene's effect
 * templates; a build then goes through BuildBody, which replaces the body and clones those
 * templates onto it, and the calling Init method adjusts the result for its kind of field. Start
 * has to come before a build, since a body built earlier gets no effects and AttackMonster then
 * returns at once. The setters act on the current body's controller and do nothing while there is
 * none.
 */
#include "core/world/RoleControl.h"

#include "config/AudioClipType.h"
#include "config/GameConfig.h"
#include "core/FeelControl.h"
#include "core/state/UserControl.h"
#include "core/world/GameControl.h"
#include "core/world/Skill3001.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "toolkit/CameraFollow.h"
#include "toolkit/ToolsManager.h"

namespace {

// The hero's contact area stands this far ahead of the body's origin.
constexpr engine::Vector2 kContactOffset{2.8f, 1};
// Both lists keep the same colour order, and a position here is the k that AttackMonster draws;
// entry 3 must stay the one that belongs to kOrangeSkill.
constexpr const char* kSkillNames17[] = {"ef_17_blue", "ef_17_green", "ef_17_purple", "ef_17_normal"};
constexpr const char* kSkillNames9[] = {"ef_9_blue", "ef_9_green", "ef_9_purple", "ef_9_normal"};
// The last effect is the orange blade with its own sound.
constexpr int kOrangeSkill = 3;

}  // namespace

void RoleControl::Awake() {
  if (UserControl::Instance) UserControl::Instance->AddRoleControl(DungeonID, engine::MakeHandle(this));
}

void RoleControl::Start() {
  // One child decides for the whole set: with "ef_17_blue" present the four 17 names are used,
  // otherwise the four 9 names.
  const auto* names = gameObject().FindChild(kSkillNames17[0]) ? &kSkillNames17 : &kSkillNames9;
  m_SkillFX.clear();
  // A missing child still takes its place as an empty handle, so the positions stay 0 to 3.
  for (const char* name : *names) m_SkillFX.push_back(engine::MakeHandle(gameObject().FindChild(name)));
}

bool RoleControl::BuildBody(int roleID) {
  // The old body goes before the new hero is looked up, so a false result leaves the controller
  // without a body.
  if (engine::GameObject* old = m_RoleObj.get()) {
    old->SetActive(false);
    engine::Destroy(old);
  }
  m_RoleObj.reset();
  const GameConfig* hub = GameConfig::Instance;
  const RolesInfo* info = hub ? hub->m_RolesConfig->GetRoleInfosByID(roleID) : nullptr;
  if (!info || !info->CharacterTemplate) return false;
  engine::GameObject* body = engine::Instantiate(*info->CharacterTemplate, &gameObject());
  if (!body) return false;
  body->SetActive(true);
  m_RoleObj = body->handle();
  m_PixelCharacter = engine::MakeHandle(body->GetComponent<PixelCharacter>());
  m_PixelCharacterController = engine::MakeHandle(body->GetComponent<PixelCharacterController>());
  m_SkillFXObj.clear();
  for (const auto& fx : m_SkillFX) {
    engine::GameObject* copy = fx ? engine::Instantiate(fx.get(), body) : nullptr;
    if (copy) copy->SetActive(fx->activeSelf());
    // Failed copies are kept as empty handles too, which keeps an index equal in m_SkillFX and
    // m_SkillFXObj.
    m_SkillFXObj.push_back(engine::MakeHandle(copy));
  }
  if (PixelCharacter* look = m_PixelCharacter.get()) look->DungeonID = DungeonID;
  return true;
}

void RoleControl::BuildInPlace(int roleID) {
  engine::GameObject* old = m_RoleObj.get();
  // Read before BuildBody, which destroys the old body.
  const engine::Vector3 oldPos = old ? old->transform().position() : engine::Vector3{};
  // A body exactly at the origin counts as having no place: the new one then stays where its
  // template puts it, and the camera treats it as a first body.
  const bool hadPlace = old && !(oldPos == engine::Vector3{});
  if (!BuildBody(roleID)) return;
  engine::GameObject* body = m_RoleObj.get();
  if (hadPlace) body->transform().SetPosition(oldPos);
  ForController([](PixelCharacterController& c) {
    if (engine::CapsuleCollider2D* capsule = c.GetCollider()) capsule->offset = kContactOffset;
  });
  if (PixelCharacter* look = m_PixelCharacter.get()) look->RoleID = roleID;
  // The first body keeps the distance the scene gave the camera; later ones keep the offset.
  if (GameControl* field = GameControl::Instance)
    if (CameraFollow* camera = field->GetCameraFollow()) camera->SetTarget(body, !hadPlace);
}

void RoleControl::InitRole() {
  if (UserControl* user = UserControl::Instance) BuildInPlace(user->GetRoleUse());
}

void RoleControl::InitRoleMatch(int id) { BuildInPlace(id); }

// Makes the body collide instead of only triggering; the dungeon gives it mass 1, the field 100.
// Bodies from BuildInPlace skip this and keep their template's trigger flag and mass.
void RoleControl::SetSolidCapsule(engine::Vector2 offset, float mass) {
  ForController([&](PixelCharacterController& c) {
    if (engine::CapsuleCollider2D* capsule = c.GetCollider()) {
      capsule->isTrigger = false;
      capsule->offset = offset;
    }
    if (engine::Rigidbody2D* rb = c.GetRigidbody()) rb->mass = mass;
  });
}

void RoleControl::InitRoleDugeon() {
  if (!UserControl::Instance || !BuildBody(UserControl::Instance->GetRoleUse())) return;
  // BuildBody returned true, so m_RoleObj is set; the position is relative to this object, the
  // body's parent.
  m_RoleObj->transform().localPosition = {0, 0, 0};
  SetSolidCapsule({0, 1}, 1);
  ForController([](PixelCharacterController& c) {
    if (engine::CapsuleCollider2D* capsule = c.GetCollider()) capsule->size = {2, 2};
    c.isAttack = true;
  });
  if (PixelCharacter* look = m_PixelCharacter.get()) look->SetFacing(1);
}

void RoleControl::InitRoleField() {
  if (!UserControl::Instance || !BuildBody(UserControl::Instance->GetRoleUse())) return;
  m_RoleObj->transform().localPosition = {0, -1, 10};
  SetSolidCapsule({0, 1}, 100);
  ForController([](PixelCharacterController& c) { c.isAttack = true; });
  if (PixelCharacter* look = m_PixelCharacter.get()) look->SetFacing(1);
}

void RoleControl::InitRoleTown() {
  if (!UserControl::Instance || !BuildBody(UserControl::Instance->GetRoleUse())) return;
  // A world position here, unlike the dungeon and field builds; the collider keeps its template
  // values.
  m_RoleObj->transform().SetPosition({0, 0.98f, -10});
  ForController([](PixelCharacterController& c) {
    c.isInputMove = true;
    c.isAttack = false;
  });
  if (PixelCharacter* look = m_PixelCharacter.get()) look->SetFacing(1);
}

void RoleControl::InitRoleNovice() {
  UserControl* user = UserControl::Instance;
  if (!user) return;
  const int roleID = user->GetRoleUse();
  if (!BuildBody(roleID)) return;
  ForController([](PixelCharacterController& c) { c.isAttack = false; });
  SetWeapon(false);
  if (PixelCharacter* look = m_PixelCharacter.get()) {
    look->SetFacing(-1);
    look->RoleID = roleID;
  }
}

void RoleControl::SetInputH(float v) {
  ForController([v](PixelCharacterController& c) { c.inputH = v; });
}

void RoleControl::SetIsAttack(bool b) {
  ForController([b](PixelCharacterController& c) { c.isAttack = b; });
}

void RoleControl::SetIsInputMove(bool b) {
  ForController([b](PixelCharacterController& c) { c.isInputMove = b; });
}

void RoleControl::SetMovement(MovementType type) {
  ForController([type](PixelCharacterController& c) { c.defaultMovement = type; });
}

bool RoleControl::CheckIsMove() const {
  const PixelCharacterController* c = m_PixelCharacterController.get();
  // Tells the walking input, not real motion: a hero held up by an obstacle still counts as
  // moving.
  return c && c->inputH != 0;
}

namespace {
// 1 when go lies strictly right of the body, else -1.
float SideOf(const engine::GameObject* body, const engine::GameObject* go) {
  return go->transform().position().x > body->transform().position().x ? 1.0f : -1.0f;
}
}  // namespace

void RoleControl::FacingTo(engine::GameObject* go) {
  engine::GameObject* body = m_RoleObj.get();
  PixelCharacter* look = m_PixelCharacter.get();
  if (body && go && look) look->SetFacing(static_cast<int>(SideOf(body, go)));
}

void RoleControl::MonvTo(engine::GameObject* go) {
  engine::GameObject* body = m_RoleObj.get();
  // The side is worked out once, at the call; nothing here stops the hero on reaching go.
  if (body && go) SetInputH(SideOf(body, go));
}

void RoleControl::SetWeapon(bool b) {
  engine::GameObject* body = m_RoleObj.get();
  if (engine::GameObject* weapon = body ? body->FindChild("Weapon Slot") : nullptr) weapon->SetActive(b);
}

void RoleControl::StartMatch(bool flag) {
  if (engine::GameObject* body = m_RoleObj.get()) body->SetActive(!flag);
  SetInputH(flag ? 0 : 1);
}

void RoleControl::AttackMonster(bool enabled) {
  if (m_SkillFXObj.empty()) return;
  // The upper bound is exclusive: four entries give k from 0 to 3. The empty check above keeps the
  // range from being 0 to 0.
  const int k = ToolsManager::GetRandom(0, static_cast<int>(m_SkillFXObj.size()));
  if (engine::GameObject* effect = m_SkillFXObj[static_cast<std::size_t>(k)].get()) {
    effect->SetActive(true);
    const PixelCharacter* look = m_PixelCharacter.get();
    // With enabled false the effect is still activated and the sound below still plays, but
    // Skill3001 does not start its particles.
    if (auto* skill = effect->GetComponent<Skill3001>()) skill->StartSkill(enabled, look ? look->facing : 1);
  }
  if (FeelControl::Instance)
    FeelControl::Instance->SetClickAudioSource(k == kOrangeSkill ? AudioClipType::Etheorangeknifelight
                                                                 : AudioClipType::Eordinaryknifelight);
}
