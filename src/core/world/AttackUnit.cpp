/*
 * Turns a trigger contact with an object tagged "Monster" into one strike. OnTriggerEnter2D finds
 * out which controller the monster has, and StartEx checks the rest time, plays the effect,
 * reports the kill to GameControl and marks the controller dead. m_Timer carries the rest from one
 * contact to the next. For a Scarecrow1 part of the effect runs on in the TimerOut coroutine after
 * StartEx has returned.
 */
#include "core/world/AttackUnit.h"

#include "config/AudioClipType.h"
#include "core/FeelControl.h"
#include "core/state/UserControl.h"
#include "core/world/GameControl.h"
#include "core/world/MonsterController.h"
#include "core/world/MonsterFlyingController.h"
#include "core/world/PixelMonster.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/feedback/FeedbackPlayer.h"

namespace {

// Either pointer may be null; StartEx gets at most one controller from OnTriggerEnter2D, and
// TimerOut's handles may have emptied during its wait.
void MarkDead(MonsterFlyingController* flyer, MonsterController* walker) {
  if (flyer) flyer->SetIsDead(true);
  if (walker) walker->SetIsDead(true);
}

}  // namespace

void AttackUnit::Start() {
  m_Timer = 0;
  // Start overwrites an interval set earlier, so a different rest has to be assigned after it.
  m_IntervalTimer = kRestSeconds;
}

void AttackUnit::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& target = other.gameObject();
  if (!target.CompareTag("Monster")) return;
  if (auto* flyer = target.GetComponent<MonsterFlyingController>())
    StartEx(other, flyer, nullptr);
  else
    StartEx(other, nullptr, target.GetComponent<MonsterController>());
}

void AttackUnit::StartEx(engine::Collider2D& coll, MonsterFlyingController* flyingMonster, MonsterController* monster) {
  const UserControl* user = UserControl::Instance;
  const float now = user ? static_cast<float>(user->m_CurrentTimer) : 0;
  // The comparison is strict: a strike at second 100 sets m_Timer to 120, so a contact at 119 is
  // ignored and one at 120 strikes.
  if (m_Timer > now) return;
  m_Timer = now + m_IntervalTimer;
  // The effect comes before the kill, so StrikeEffect reads MonsterAnger before KillMonster has
  // handled the monster.
  StrikeEffect(coll, flyingMonster, monster);
  engine::GameObject& target = coll.gameObject();
  if (const PixelMonster* pm = target.GetComponent<PixelMonster>(); pm && GameControl::Instance) {
    engine::Vector3 hitPoint = target.transform().position();
    // Raises the point from the monster's feet to the top of its box: with the 0.8 high box of
    // MonsterBody, a monster at y = 1 is hit at y = 1.8.
    if (const auto* box = target.GetComponent<engine::BoxCollider2D>()) hitPoint.y += box->size.y;
    GameControl::Instance->KillMonster(&target, pm->MonsterID, pm->MonsterIdx, hitPoint, pm->Flag);
  }
  // Stands outside the block above, so a monster without a PixelMonster, or a field without a
  // GameControl, still gets its controller marked.
  MarkDead(flyingMonster, monster);
  if (FeelControl::Instance) FeelControl::Instance->SetClickAudioSource(AudioClipType::Decorativeattacksoundeffect4);
}

void AttackUnit::StrikeEffect(engine::Collider2D& coll, MonsterFlyingController* flyingMonster,
                              MonsterController* monster) {
  switch (m_AttackUnitType) {
    case AttackUnitType::IronBall:
      if (engine::GameObject* explosion = gameObject().FindChild("explosion_4"))
        if (auto* particles = explosion->GetComponent<engine::ParticleSystem>()) particles->Play();
      break;
    case AttackUnitType::GroundNail:
    case AttackUnitType::Barricade:
      PlayFeedback();
      break;
    case AttackUnitType::Scarecrow1:
      // The coroutine takes handles, not pointers, because the monster may be destroyed during the
      // 0.2 second wait; MarkDead then skips the null it gets.
      StartCoroutine(TimerOut(static_cast<float>(kScarecrowDelay), engine::MakeHandle(flyingMonster),
                              engine::MakeHandle(monster)));
      break;
    case AttackUnitType::Scarecrow2:
    case AttackUnitType::Guidepost: {
      // Only a tide clone is destroyed later; a pooled slime goes back to the conveyor.
      const PixelMonster* pm = coll.gameObject().GetComponent<PixelMonster>();
      // Without a PixelMonster the flag is false and the monster is not marked for destruction.
      const bool destroy = pm && pm->MonsterAnger;
      if (flyingMonster) flyingMonster->SetIsOnTrigger(MonsterMover::kWalkRight, destroy);
      if (monster) monster->SetIsOnTrigger(MonsterMover::kWalkRight, destroy);
      PlayFeedback();
      break;
    }
  }
}

engine::Routine AttackUnit::TimerOut(float timeout, engine::Handle<MonsterFlyingController> flyingMonster,
                                     engine::Handle<MonsterController> monster) {
  co_await engine::WaitForSeconds(timeout);
  PlayFeedback();
  MarkDead(flyingMonster.get(), monster.get());
}

void AttackUnit::PlayFeedback() {
  if (auto* feedback = gameObject().GetComponent<engine::FeedbackPlayer>()) feedback->PlayFeedbacks();
}
