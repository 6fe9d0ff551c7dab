#pragma once
// A trap standing on the "Main" field: a monster walking into it is killed
// through the field's kill path with an effect of the trap's kind, and the trap
// then rests for 20 game seconds, letting monsters pass meanwhile.

#include "platform/base/EnumNames.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/physics/Collider2D.h"

class MonsterController;
class MonsterFlyingController;

#define ATTACK_UNIT_TYPES(X) \
  X(IronBall, 0)             \
  X(GroundNail, 1)           \
  X(Barricade, 2)            \
  X(Scarecrow1, 3)           \
  X(Scarecrow2, 4)           \
  X(Guidepost, 5)
ENGINE_ENUM(AttackUnitType, ATTACK_UNIT_TYPES)

class AttackUnit : public engine::Component, public engine::ITriggerHandler2D {
 public:
  static constexpr float kRestSeconds = 20;
  static constexpr double kScarecrowDelay = 0.2;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  // One strike at the monster of collider coll, unless the trap rests.
  void StartEx(engine::Collider2D& coll, MonsterFlyingController* flyingMonster, MonsterController* monster);
  // The Scarecrow1's late part: after timeout seconds the feedback, and the
  // monster marked dead again.
  engine::Routine TimerOut(float timeout, engine::Handle<MonsterFlyingController> flyingMonster,
                           engine::Handle<MonsterController> monster);

  AttackUnitType m_AttackUnitType = AttackUnitType::IronBall;
  // The game second from which the trap strikes again.
  float m_Timer = 0;
  float m_IntervalTimer = kRestSeconds;

 private:
  void PlayFeedback();
  void StrikeEffect(engine::Collider2D& coll, MonsterFlyingController* flyingMonster, MonsterController* monster);
};
