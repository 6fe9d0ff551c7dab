#pragma once
// The challenge's monsters on the "Main" field: a level's group spawned around
// the hero's spot, pacing back and forth within 3 units of it while the challenge
// is on, struck all at once by every matched hero card, and reporting their
// pooled hit points to the base bar's boss bar. Dead monsters stay in the map,
// inactive, and keep counting with their final (possibly negative) hit points.

#include <memory>

#include "config/BattleInfo.h"
#include "core/world/BattleMonsterInfo.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "ui/RoleCardInfo.h"

class MonsterMatchControl : public engine::Component {
 public:
  // How far from the hero's spot the monsters spawn and turn.
  static constexpr float kPaceRange = 3;
  // Flyers spawn at this height whatever the hero's.
  static constexpr float kFlyerHeight = 1.2f;
  // The hit shows after kHitDelay, the body lies down kDownDelay later and goes kGoneDelay after that.
  static constexpr double kHitDelay = 0.4, kDownDelay = 0.5, kGoneDelay = 1;
  // A strike's effect is destroyed this long after it played.
  static constexpr double kEffectSeconds = 3;
  // The doubled hero's factor in place of 1.
  static constexpr double kDoubleFactor = 1.5;

  // The pacing, every frame while the challenge is on.
  void Update() override;

  // Clears the field and spawns the level's monsters around the hero's spot,
  // each with the level's HP; fills the boss bar with the pool and the level.
  void AddMonster(const BattleInfo& battleInfo);
  // One matched hero card strikes every living monster, in key order; skillgo
  // (its attack effect, or null) plays on each strike.
  void KillMonster(const RoleCardInfo& roleCardInfo, engine::GameObject* skillgo, bool isDouble);
  // Re-sums the pool, redraws the boss bar and answers whether the pool is used up.
  bool ChekcMonsterDieh();
  // Destroys every monster and empties the map and the pool.
  void Clear();
  // The hit and death of one monster that took tmp damage.
  engine::Routine AutoKill(std::shared_ptr<BattleMonsterInfo> info, double tmp);

  // The damage of one strike before the monster's defence: (battlePro + 1) x
  // ((1.5 doubled, else 1) + challengeAtt) x attack, times the heroes' attack
  // talent when there is any; then the defence comes off and it is never below 0.
  static double StrikeDamage(double attack, double battlePro, double challengeAtt, double talent, bool isDouble,
                             double defense);

  double GetMaxHP() const { return m_MaxHP; }
  double GetCurrentHP() const { return m_CurrentHP; }

  // The level's monsters under keys 0 to Num - 1, in spawn order.
  engine::OrderedMap<int, std::shared_ptr<BattleMonsterInfo>> m_Dic;
  double m_MaxHP = 0;
  double m_CurrentHP = 0;
  // The hero's place when the level started: the centre of the fight.
  engine::Vector3 m_Pos;

 private:
  engine::GameObject* SpawnBody(const BattleInfo& battleInfo);
};
