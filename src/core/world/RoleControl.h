#pragma once
// The hero controller of a field scene. It registers with the player state under
// its dungeon id, builds the body of the hero in use from the hero table's
// template (one build call per kind of field), gives it the four attack effects
// and offers the switches the rest of the game uses.

#include <vector>

#include "core/world/MovementType.h"
#include "core/world/PixelCharacter.h"
#include "core/world/PixelCharacterController.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

class RoleControl : public engine::Component {
 public:
  // Its first frame collects the effect templates that the field's first frame
  // needs for the hero's build.
  static constexpr int kExecutionOrder = 50;
  static constexpr int kSkillCount = 4;

  int ExecutionOrder() const override { return kExecutionOrder; }
  void Awake() override;
  void Start() override;

  // The hero of "Main": where the old body stood (the template's place for the
  // first), its contact area 2.8 ahead, the camera following it.
  void InitRole();
  // The same for the hero id instead of the one in use.
  void InitRoleMatch(int id);
  void InitRoleDugeon();
  void InitRoleField();
  void InitRoleTown();
  void InitRoleNovice();

  void SetInputH(float v);
  void SetIsAttack(bool b);
  void SetIsInputMove(bool b);
  void SetMovement(MovementType type);
  bool CheckIsMove() const;
  // Faces (FacingTo) or walks (MonvTo) towards go: right when go lies strictly
  // to the right, else left.
  void FacingTo(engine::GameObject* go);
  void MonvTo(engine::GameObject* go);
  // Shows or hides the body's "Weapon Slot".
  void SetWeapon(bool b);
  // true hides the hero and stops it (the challenge); false shows it walking.
  void StartMatch(bool flag);
  // One attack effect, picked at random of the four, with its sound.
  void AttackMonster(bool enabled);

  engine::GameObject* GetRoleObj() const { return m_RoleObj.get(); }
  PixelCharacter* GetPixelCharacter() const { return m_PixelCharacter.get(); }
  PixelCharacterController* GetPixelCharacterController() const { return m_PixelCharacterController.get(); }
  const std::vector<engine::Handle<engine::GameObject>>& GetSkillFXObj() const { return m_SkillFXObj; }

  int DungeonID = 0;
  std::vector<engine::Handle<engine::GameObject>> m_SkillFX;
  std::vector<engine::Handle<engine::GameObject>> m_SkillFXObj;
  engine::Handle<engine::GameObject> m_RoleObj;
  engine::Handle<PixelCharacter> m_PixelCharacter;
  engine::Handle<PixelCharacterController> m_PixelCharacterController;

 private:
  // Replaces the body by a new one of hero roleID under this object; false when
  // the hero has no template.
  bool BuildBody(int roleID);
  // Builds the body where the old one stood and points the camera at it.
  void BuildInPlace(int roleID);
  void SetSolidCapsule(engine::Vector2 offset, float mass);
  void ForController(const auto& f) const {
    if (PixelCharacterController* c = m_PixelCharacterController.get()) f(*c);
  }
};
