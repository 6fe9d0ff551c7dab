#pragma once
// A monster body's identity, hit points and look: the field code reads and sets
// the identity, every hit takes 10 hit points, and the setters drive the body's
// animator. A killing hit marks the body dying so that further hits, while its
// kill routine runs, are ignored; the conveyor clears the mark when it reuses it.

#include <string>

#include "config/MonsterType.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

class PixelMonster : public engine::Component {
 public:
  static constexpr int kHitDamage = 10;

  void Awake() override;
  void Start() override;

  // One hit: HP -= 10; true when fewer than 1 remain.
  bool CheckHP();
  void Attack();
  void InjuredFront();
  void InjuredBack();
  // Dead bodies lie down: the animator's "IsDead", the box collider off, the fx hidden.
  void SetIsDead(bool b);
  bool GetIsDead() const { return isDead; }
  void SetMovingBlend(float v);
  float GetMovingBlend() const { return movingBlend; }
  void SetSpeedVertical(float v);
  void SetIsGrounded(bool b);
  void SetIsInJumpPrepare(bool b);
  void SetIsHiding(bool b);
  // 0 is ignored; otherwise the body faces f (1 right, -1 left) through its z scale.
  void SetFacing(int f);
  int GetFacing() const { return facing; }
  // The animator's layer "Attack" plays its state "Attack".
  bool IsAttacking() const;
  // A copy of the death effect at the body, under the body's parent.
  void OnDieFx();

  int GetDungeonID() const { return DungeonID; }
  int GetMonsterID() const { return MonsterID; }
  int GetMonsterIdx() const { return MonsterIdx; }
  int GetHP() const { return HP; }
  // The killing hit has landed and the kill routine has not parked the body yet.
  bool IsDying() const { return m_IsDying; }
  void SetIsDying(bool b) { m_IsDying = b; }

  int DungeonID = 0;
  MonsterType m_MonsterType = MonsterType::melee;
  std::string TagetName;
  bool Flag = false;
  int MonsterID = 0;
  int MonsterIdx = 0;
  bool MonsterAnger = false;
  int HP = 10;
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::GameObject> fx;
  // Template of the death effect; none when the body has none.
  const engine::ObjectBuilder* dieFx = nullptr;
  int facing = -1;
  bool isHiding = false, isInJumpPrepare = false, isGrounded = false, isDead = false;
  float movingBlend = 0, speedVertical = 0;

 private:
  engine::Animator* Anim() const { return animator.get(); }
  bool m_IsDying = false;
};
