// The monster side of the player state: the gold, cards and experience of a
// kill, the collection lookups, and the challenge's potions and ham per second.
#include <cmath>

#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "toolkit/Balances.h"
#include "toolkit/ToolsManager.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"

namespace {

// The mimic never drops or receives cards.
constexpr int kMimic = 2010;
// A card drops when a draw of 1 to 1000 is at most 5, raised by the form level's bonus.
constexpr float kCardDropChance = 5;
constexpr float kCardDrawMax = 1000;
constexpr float kLevelUpToastSeconds = 2;
// Challenge output: the boss of the level before, in potions and ham per second.
constexpr double kBluePotionDivisor = 30;
// 120 times the blue potion divisor, so a boss yields far fewer green potions than blue ones.
constexpr double kGreenPotionDivisor = 3600;
// Applied once per level before the current one, so ham falls behind blue potions as levels rise.
constexpr double kHamGrowth = 1.07;

// The percent bonus of a card level as a factor; 1 when the level has no row.
double CardFactor(const MonstersConfig& monsters, int cardLevel, bool experience) {
  const MonsterUnlockCard* row = monsters.GetMonsterUnlockCardByID(cardLevel);
  if (!row) return 1;
  // A bonus of 25 gives 1.25. Dividing by 100.0 keeps the fraction.
  return (experience ? row->ExpPro : row->CoinPro) / 100.0 + 1;
}

// A draw of 1 to 99: up to 49 is the first kind of card.
int DrawCardKind() { return ToolsManager::GetRandom(1, 100); }

}  // namespace

engine::OrderedMap<int, MonsterData>* UserControl::GetMonsterDatas() { return SData ? &SData->MonsterDatas : nullptr; }

int UserControl::GetMonstersKillNum() const {
  int kills = 0;
  if (SData)
    for (const auto& [id, monster] : SData->MonsterDatas) kills += monster.K;
  return kills;
}

engine::OrderedMap<int, MonsterStatisticsData>* UserControl::GetMonsterStatisticsDatas() {
  return SData ? &SData->MonsterStatisticsDatas : nullptr;
}

// Null when no save is loaded or the uid has no record, so callers must check the result.
MonsterStatisticsData* UserControl::GetMonsterStatisticsDatas(int uid) {
  return SData ? SData->MonsterStatisticsDatas.Get(uid) : nullptr;
}

MonsterStatisticsData* UserControl::GetMonsterStatisticsDataByUID(int uid) { return GetMonsterStatisticsDatas(uid); }

MonsterStatisticsData* UserControl::GetMonsterStatisticsDataByID(int monsterID, int idx) {
  return GetMonsterStatisticsDatas(MonstersConfig::GetUID(monsterID, idx));
}

// Returns the uid of an evenly drawn unlocked form. Without a save or records it is 0; with
// records but none unlocked it is the first one.
int UserControl::GetMonstersByRandom() {
  if (!SData || SData->MonsterStatisticsDatas.empty()) return 0;
  std::vector<int> unlocked;
  for (const auto& [uid, record] : SData->MonsterStatisticsDatas)
    if (record.S == InfoState::U) unlocked.push_back(uid);
  if (unlocked.empty()) return SData->MonsterStatisticsDatas.begin()->first;
  // The upper bound of the draw is exclusive, so the size itself is never used as an index.
  return unlocked[static_cast<std::size_t>(ToolsManager::GetRandom(0, static_cast<int>(unlocked.size())))];
}

// The gold of one kill, before the card bonus. Equipment of 0.1 and 0.05 gives 1.15; with P 2, a
// total factor of 1, production 1000 and shares adding up to 0.5, the result is 1150.
double UserControl::GetMonstersProduce(int id, int idx) {
  const GameConfig* hub = GameConfig::Instance;
  const MonsterData* monster = GetMonsterDataByID(id);
  const MonsterInfo* row = hub ? hub->m_MonstersConfig->GetMonsterInfosByID(id) : nullptr;
  const MonsterFormInfo* form = row ? row->GetMonsterFormInfo(idx) : nullptr;
  if (!monster || !form) return 0;
  const double equipment = 1 + hub->m_EquipmentConfig->GetAttribute(EquipmentType::Weapons) +
                           hub->m_EquipmentConfig->GetAttribute(EquipmentType::Shield);
  const double gold = equipment * monster->P * GetEffectDataValue(EffectType::MonsterTotalProducePro) *
                      GetBuildingsProduceSum() * (GetEffectDataValue(EffectType::MonsterProduce) + form->ProducePro);
  // A known monster pays at least 1 gold, even while production is 0. The 0 above is kept for a
  // missing save, monster or form.
  return gold < 1 ? 1 : gold;
}

// The card level L2 raises gold, while AddPlayerExp uses L1 for experience. The amount is credited
// under the monster's id, so SBCoins can add it to that monster's own counter, and is returned to
// the caller.
double UserControl::SettlementMonstersCoin(int monsterID, int monsterIDX) {
  const MonsterStatisticsData* record = GetMonsterStatisticsDataByID(monsterID, monsterIDX);
  if (!GetMonsterDataByID(monsterID) || !record || !GameConfig::Instance) return 0;
  const double amount =
      CardFactor(*GameConfig::Instance->m_MonstersConfig, record->L2, false) * GetMonstersProduce(monsterID, monsterIDX);
  SBCoins(monsterID, CoinType::GoldenCoin, amount);
  return amount;
}

void UserControl::KillMonsterToMonsterStatisticsData(int id, int idx) {
  MonsterStatisticsData* record = GetMonsterStatisticsDataByID(id, idx);
  if (id == kMimic || !record || !GameConfig::Instance) return;
  float chance = kCardDropChance;
  // A Pro of 50 gives 1.5 * 5 = 7.5, so draws up to 7.5 drop a card. Without a row for the level
  // the chance stays at 5.
  if (const MonsterUnlockLevel* level = GameConfig::Instance->m_MonstersConfig->GetMonsterUnlockLevelByID(record->L))
    chance = (static_cast<float>(level->Pro) / 100 + 1) * kCardDropChance;
  if (ToolsManager::GetRandom(1.0f, kCardDrawMax) > chance) return;
  // Draws 1 to 49 of 99 give C1 and 50 to 99 give C2.
  if (DrawCardKind() <= 49)
    record->C1 += 1;
  else
    record->C2 += 1;
}

// Gives the cards without a drop roll, and all of num goes to the one kind drawn.
void UserControl::AddMonsterStatisticsDataCard(const BattleInfo& info, int num) {
  MonsterStatisticsData* record = GetMonsterStatisticsDataByID(info.ID, info.Idx);
  if (info.ID == kMimic || !record) return;
  // The split is mirrored against the kill's, but the odds are equal: 51 to 99 are again 49 of 99
  // draws for C1.
  if (DrawCardKind() > 50)
    record->C1 += num;
  else
    record->C2 += num;
}

double UserControl::AddPlayerExp(int id, int idx) {
  const GameConfig* hub = GameConfig::Instance;
  const MonsterInfo* row = hub ? hub->m_MonstersConfig->GetMonsterInfosByID(id) : nullptr;
  const MonsterFormInfo* form = row ? row->GetMonsterFormInfo(idx) : nullptr;
  const MonsterStatisticsData* record = GetMonsterStatisticsDataByID(id, idx);
  // A record can only come from a loaded save, so this check also covers the uses of SData below.
  if (!form || !record) return 0;
  const double exp = CardFactor(*hub->m_MonstersConfig, record->L1, true) * form->Exp;
  toolkit::AddToBalance(SData->PlayerExp, exp, "experience");
  int level = SData->PlayerLevel;
  double above = 0, next = 0;
  // Must follow the addition above, because the level is derived from the new total experience.
  hub->m_PlayerLevelConfig->GetPlayerLevel(SData->PlayerExp, level, above, next);
  // The level only ever rises here, and several levels gained at once give a single toast.
  if (level > SData->PlayerLevel) {
    SData->PlayerLevel = level;
    if (TipsView* tips = UIControl::CurrentTipsView())
      tips->ShowInformation(TextType::Config152, hub->m_TextConfig->GetText(TextType::Config153, level),
                            kLevelUpToastSeconds);
  }
  // The festival gets the experience of this kill, not the player's total.
  CheckFestivalExp(exp);
  return exp;
}

void UserControl::MatchOutput(int level) {
  if (!SData) return;
  // The first level has no boss before it, so each output starts at 1.
  if (level < 2) {
    SData->BluePotion2ProduceSum = SData->GreenPotion2ProduceSum = SData->HamProduceSum = 1;
    return;
  }
  const double hp = MonstersBattleConfig::GetBossHP(level - 1);
  // Rounding up keeps any positive boss HP worth at least 1. At level 3, an HP of 3600 gives 120
  // blue potions, 1 green potion and 120 / 1.07^2 = 104.8, so 105 ham.
  SData->BluePotion2ProduceSum = std::ceil(hp / kBluePotionDivisor);
  SData->GreenPotion2ProduceSum = std::ceil(hp / kGreenPotionDivisor);
  SData->HamProduceSum = std::ceil(hp / kBluePotionDivisor / std::pow(kHamGrowth, level - 1));
}
