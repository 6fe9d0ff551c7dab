/*
 * Runs a fight against one group of monsters whose hit points are pooled on a boss bar. AddMonster
 * empties the field, spawns the group around the hero's spot and fills the pool; Update then turns
 * living monsters back at the edges. KillMonster takes the damage off at once and starts one
 * AutoKill per struck monster, which shows the hit, redraws the bar and, if the monster has no hit
 * points left, plays out its death. Bodies are held by handles and tested after each wait, because
 * Clear can destroy them in between.
 */
#include "core/world/MonsterMatchControl.h"

#include <algorithm>

#include "config/GameConfig.h"
#include "config/MedalAttType.h"
#include "config/TalentType.h"
#include "core/FeelControl.h"
#include "core/state/UserControl.h"
#include "core/world/FieldViews.h"
#include "core/world/MonsterControl.h"
#include "core/world/MonsterMovers.h"
#include "core/world/PixelMonster.h"
#include "core/world/RoleControl.h"
#include "platform/engine/ParticleSystem.h"
#include "toolkit/ToolsManager.h"
#include "ui/BaseBarView.h"
#include "ui/UIControl.h"

namespace {

// Directions are drawn from 0 to 99: up to this number walks left.
constexpr int kLeftUpTo = 50;

BaseBarView* BossBar() { return UIControl::Instance ? UIControl::Instance->GetBaseBarView() : nullptr; }

// The hero's body in the field, hidden during the challenge but kept in its place.
engine::GameObject* HeroBody() {
  UserControl* user = UserControl::Instance;
  RoleControl* hero = user ? user->GetRoleControl(0).get() : nullptr;
  return hero ? hero->GetRoleObj() : nullptr;
}

}  // namespace

// The talent multiplies before the defence comes off, and a talent of 0 leaves the damage as it is
// instead of wiping it out. With attack 100, battlePro 0.2, challengeAtt 0.1, doubled, talent 2
// and defense 30: 1.2 x 1.6 x 100 = 192, then 384, then 354.
double MonsterMatchControl::StrikeDamage(double attack, double battlePro, double challengeAtt, double talent,
                                         bool isDouble, double defense) {
  double damage = (battlePro + 1) * ((isDouble ? kDoubleFactor : 1) + challengeAtt) * attack;
  if (talent > 0) damage *= talent;
  return std::max(damage - defense, 0.0);
}

void MonsterMatchControl::Update() {
  const UserControl* user = UserControl::Instance;
  if (!user || !user->m_IsStartMatch) return;
  for (const auto& [key, info] : m_Dic) {
    engine::GameObject* body = info->go.get();
    if (!body) continue;
    const float x = body->transform().localPosition.x;
    ForEachMover(body, [this, x](MonsterMover& mover) {
      if (mover.GetIsDead()) return;
      // Between the two limits neither test holds and the monster keeps its direction, so it
      // crosses the whole range before turning. With m_Pos.x at 1 it turns left beyond 4 and right
      // below -2.
      if (x > m_Pos.x + kPaceRange) mover.isOnTrigger = MonsterMover::kWalkLeft;
      if (x < m_Pos.x - kPaceRange) mover.isOnTrigger = MonsterMover::kWalkRight;
    });
  }
}

engine::GameObject* MonsterMatchControl::SpawnBody(const BattleInfo& battleInfo) {
  const MonsterInfo* species = GameConfig::Instance->m_MonstersConfig->GetMonsterInfosByID(battleInfo.ID);
  const MonsterFormInfo* form = species ? species->GetMonsterFormInfo(battleInfo.Idx) : nullptr;
  return form && form->go ? engine::Instantiate(*form->go, &gameObject()) : nullptr;
}

void MonsterMatchControl::AddMonster(const BattleInfo& battleInfo) {
  // Must come before the loop: it zeroes m_MaxHP, which the loop only adds to, and removes the
  // bodies of the previous group.
  Clear();
  if (engine::GameObject* hero = HeroBody()) m_Pos = hero->transform().localPosition;
  for (int key = 0; key < battleInfo.Num; ++key) {
    engine::GameObject* body = SpawnBody(battleInfo);
    // Each round asks for the same species and form, so a failed spawn ends the loop; the pool
    // then covers just the monsters already made.
    if (!body) break;
    const float x = ToolsManager::GetRandom(m_Pos.x - kPaceRange, m_Pos.x + kPaceRange);
    body->SetActive(true);
    ReviveMonster(*body, battleInfo.ID, battleInfo.Idx, false);
    const int direction = ToolsManager::GetRandom(0, 100) <= kLeftUpTo ? MonsterMover::kWalkLeft : MonsterMover::kWalkRight;
    ForEachMover(body, [direction](MonsterMover& mover) { mover.SetIsOnTrigger(direction, false); });
    const bool flyer = body->GetComponent<MonsterFlyingController>() != nullptr;
    body->transform().localPosition = {x, flyer ? kFlyerHeight : m_Pos.y, m_Pos.z};

    auto info = std::make_shared<BattleMonsterInfo>();
    info->go = body->handle();
    info->Attribute.Init(battleInfo.ID);
    info->Attribute.AddHP(battleInfo.HP);
    // Read back from the attribute, not taken from battleInfo.HP, so the pool matches what Init
    // and AddHP left there.
    m_MaxHP += info->Attribute.HP;
    m_Dic.insert_or_assign(key, std::move(info));
  }
  m_CurrentHP = m_MaxHP;
  if (FeelControl::Instance) FeelControl::Instance->SetClickAudioSource(AudioClipType::Strangetidecomingsoundeffect);
  if (BaseBarView* bar = BossBar()) {
    bar->UpdataHP(m_CurrentHP, m_MaxHP);
    bar->UpdataLevel();
  }
}

void MonsterMatchControl::KillMonster(const RoleCardInfo& roleCardInfo, engine::GameObject* skillgo, bool isDouble) {
  UserControl* user = UserControl::Instance;
  if (!user) return;
  const double talent = user->GetRoleAttByType(TalentType::Att);
  const double challengeAtt = user->GetMedalValue(MedalAttType::ChallengeAtt);
  const double battlePro = user->GetMedalValue(MedalAttType::BattlePro);
  const int monsters = static_cast<int>(m_Dic.size());
  for (const auto& [key, info] : m_Dic) {
    // Beaten monsters stay in the map; without this test a later card would strike them again and
    // restart their death.
    if (info->Attribute.HP <= 0) continue;
    const double attack = roleCardInfo.Attribute.GetAttackMax(roleCardInfo.id, monsters);
    const double damage =
        StrikeDamage(attack, battlePro, challengeAtt, talent, isDouble, info->Attribute.Defense);
    // The hit points drop now, though the bar and the flinch wait for kHitDelay. A second card
    // played within those 0.4 s therefore already sees the reduced value and passes over a monster
    // that is about to fall.
    info->Attribute.HP -= damage;
    if (skillgo) {
      skillgo->SetActive(true);
      if (auto* particles = skillgo->GetComponent<engine::ParticleSystem>()) particles->Play();
      engine::Destroy(skillgo, kEffectSeconds);
    }
    // The coroutine gets its own shared pointer, so the entry outlives a Clear that empties the
    // map during the waits.
    StartCoroutine(AutoKill(info, damage));
  }
}

engine::Routine MonsterMatchControl::AutoKill(std::shared_ptr<BattleMonsterInfo> info, double tmp) {
  co_await engine::WaitForSeconds(kHitDelay);
  engine::GameObject* body = info->go.get();
  if (!body) co_return;
  if (auto* pm = body->GetComponent<PixelMonster>()) pm->InjuredFront();
  fieldviews::ShowBattleFloatingText(body->transform().position(), -tmp);
  ChekcMonsterDieh();
  // Read after the wait, so it includes what other cards have taken off in the meantime.
  if (info->Attribute.HP > 0) co_return;
  ForEachMover(body, [](MonsterMover& mover) { mover.SetStop(); });
  co_await engine::WaitForSeconds(kDownDelay);
  if (!info->go) co_return;
  ForEachMover(info->go.get(), [](MonsterMover& mover) { mover.SetIsDead(true); });
  co_await engine::WaitForSeconds(kGoneDelay);
  if (engine::GameObject* dead = info->go.get()) dead->SetActive(false);
}

// An empty map sums to 0 and therefore answers true.
bool MonsterMatchControl::ChekcMonsterDieh() {
  m_CurrentHP = 0;
  for (const auto& [key, info] : m_Dic) m_CurrentHP += info->Attribute.HP;
  if (BaseBarView* bar = BossBar()) bar->UpdataHP(m_CurrentHP, m_MaxHP);
  return m_CurrentHP <= 0;
}

void MonsterMatchControl::Clear() {
  // The bodies go first, since the entries hold the handles that lead to them. An AutoKill still
  // waiting finds its handle empty and ends.
  for (const auto& [key, info] : m_Dic)
    if (engine::GameObject* body = info->go.get()) engine::Destroy(body);
  m_Dic.clear();
  m_MaxHP = 0;
  m_CurrentHP = 0;
}
