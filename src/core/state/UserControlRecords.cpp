// Lookups of the player's save records: balances, mines, monsters, achievements
// and inherit nodes. They read the save and change nothing.
#include <algorithm>
#include <limits>

#include "core/state/UserControl.h"
#include "toolkit/Saturating.h"

namespace {

// Both ends of each id range belong to it: the loops below run while id <= last. Extending a range
// means moving its last constant, or the new ids drop out of the sums and counts.
constexpr int kFirstMine = 1001;
constexpr int kLastMine = 1020;
constexpr int kFirstFieldMonster = 2001;
constexpr int kLastFieldMonster = 2005;
// The lowest level of a save without mine records.
constexpr int kNoMineLevel = 100000;
constexpr int kFirstCandleBuff = 4501;
constexpr int kLastCandleBuff = 4514;

// Gold earned this run: one record's, or with 0 the sum over the id range.
template <class Map>
double RoundGold(const Map& records, int selectID, int first, int last) {
  // A selected id is not held against first and last; an id without a record gives 0.
  if (selectID != 0) {
    const auto* record = records.Get(selectID);
    return record ? record->LCO : 0;
  }
  double sum = 0;
  // Ids missing from the save are skipped, and records outside the range add nothing to the sum.
  for (int id = first; id <= last; ++id)
    if (const auto* record = records.Get(id)) sum += record->LCO;
  return sum;
}

}  // namespace

// Without a save or a balance of this type the answer is the lowest double, not 0, so a missing
// balance covers no price and stays distinct from an empty one. Rule that case out before doing
// arithmetic with the result.
double UserControl::GetCoins(CoinType type) const {
  const double* balance = SData ? SData->Coins.Get(type) : nullptr;
  return balance ? *balance : std::numeric_limits<double>::lowest();
}

double UserControl::GetBuildingsProduceSum() const { return SData ? SData->BuildingsProduceSum : 0; }

// The pointer leads into the save itself, and BuyBuildingLevel raises the level through it. Fetch
// it again after any wait, because loading another save replaces SData and the records with it.
BuildingData* UserControl::GetBuildingInfoDataByID(int buildingID) {
  return SData ? SData->BuildingDatas.Get(buildingID) : nullptr;
}

const BuildingData* UserControl::GetBuildingInfoDataByID(int buildingID) const {
  return SData ? SData->BuildingDatas.Get(buildingID) : nullptr;
}

engine::OrderedMap<int, BuildingData>* UserControl::GetBuildingDatas() { return SData ? &SData->BuildingDatas : nullptr; }

// CO is the rate stored by the last production run that reached this mine, so a level bought just
// now shows only after the new run's step.
double UserControl::GetBuildingsProduce(int id) const {
  const BuildingData* mine = GetBuildingInfoDataByID(id);
  return mine ? mine->CO : 0;
}

int UserControl::GetBuildingLevelMiner() const {
  const BuildingData* miners = GetBuildingInfoDataByID(kFirstMine);
  return miners ? miners->L : 0;
}

// MineOutput uses this count as the exponent of 1.09: three bought buffs multiply mine 1001 by
// about 1.295.
int UserControl::GetBuildingsByCandle() const {
  int count = 0;
  for (int id = kFirstCandleBuff; id <= kLastCandleBuff; ++id) count += CheckBuffBuy(id) ? 1 : 0;
  return count;
}

// The saturating add keeps very high levels from overflowing int. BaseOutput subtracts mine 1001's
// own level from this sum to get the levels of the others.
int UserControl::GetBuildingLevelSum() const {
  int sum = 0;
  if (SData)
    for (const auto& [id, data] : SData->BuildingDatas) sum = toolkit::SaturatingAdd(sum, data.L);
  return sum;
}

// The minimum runs over every mine record, whichever id is passed, and a mine at level 0 counts
// too. Levels 12, 10 and 40 give 10, which earns node 7118's higher factor of 1.0605; one mine at
// 0 brings it down to 1.05.
int UserControl::GetBuildingsMinLevel(int /*buildingID*/) const {
  int lowest = kNoMineLevel;
  if (SData)
    for (const auto& [id, data] : SData->BuildingDatas) lowest = std::min(lowest, data.L);
  return lowest;
}

double UserControl::GetGoldenCoinBuildingsRound(int selectID) const {
  return SData ? RoundGold(SData->BuildingDatas, selectID, kFirstMine, kLastMine) : 0;
}

double UserControl::GetGoldenCoinMonstersRound(int selectID) const {
  return SData ? RoundGold(SData->MonsterDatas, selectID, kFirstFieldMonster, kLastFieldMonster) : 0;
}

MonsterData* UserControl::GetMonsterDataByID(int monsterID) {
  return SData ? SData->MonsterDatas.Get(monsterID) : nullptr;
}

const MonsterData* UserControl::GetMonsterDataByID(int monsterID) const {
  return SData ? SData->MonsterDatas.Get(monsterID) : nullptr;
}

BuffData* UserControl::GetBuffDatasByID(int id) { return SData ? SData->BuffDatas.Get(id) : nullptr; }

const BuffData* UserControl::GetBuffDatasByID(int id) const { return SData ? SData->BuffDatas.Get(id) : nullptr; }

engine::OrderedMap<int, BuffData>* UserControl::GetBuffDatas() { return SData ? &SData->BuffDatas : nullptr; }

bool UserControl::CheckBuffBuy(int buffID) const {
  const BuffData* data = GetBuffDatasByID(buffID);
  return data && data->S == InfoState::B;
}

// Not the opposite of CheckBuffBuy: an unlocked but unbought buff (U) fails both checks, and so
// does a buff without a record.
bool UserControl::CheckBuffNotUnlocked(int buffID) const {
  const BuffData* data = GetBuffDatasByID(buffID);
  return data && data->S == InfoState::N;
}

int UserControl::GetBuffDatasCount() const {
  int count = 0;
  if (SData)
    for (const auto& [id, data] : SData->BuffDatas)
      if (data.S == InfoState::B) ++count;
  return count;
}

engine::OrderedMap<int, AchievementData>* UserControl::GetAchievementDatasByType(UnlockType type) {
  return SData ? SData->AchievementDatas.Get(type) : nullptr;
}

AchievementData* UserControl::GetAchievementDatasByID(UnlockType type, int id) {
  auto* group = SData ? SData->AchievementDatas.Get(type) : nullptr;
  return group ? group->Get(id) : nullptr;
}

const AchievementData* UserControl::GetAchievementDatasByID(UnlockType type, int id) const {
  const auto* group = SData ? SData->AchievementDatas.Get(type) : nullptr;
  return group ? group->Get(id) : nullptr;
}

// Everything past N counts, over all groups. MineOutput divides the count as an integer: 62
// achievements make 2 full steps of 25, so node 7019 gives (2 + 1) * 0.05 + 1 = 1.15.
int UserControl::GetAchievementDatasCount() const {
  int count = 0;
  if (SData)
    for (const auto& [type, group] : SData->AchievementDatas)
      for (const auto& [id, data] : group)
        if (data.S != InfoState::N) ++count;
  return count;
}

engine::OrderedMap<int, InheritData>* UserControl::GetInheritDatas() { return SData ? &SData->InheritDatas : nullptr; }

InheritData* UserControl::GetInheritDatasByID(int id) { return SData ? SData->InheritDatas.Get(id) : nullptr; }

bool UserControl::CheckInheritBuy(int inheritID) const {
  const InheritData* data = SData ? SData->InheritDatas.Get(inheritID) : nullptr;
  return data && data->S == InfoState::B;
}

int UserControl::GetInheritDatasUlockCount() const {
  int count = 0;
  if (SData)
    for (const auto& [id, data] : SData->InheritDatas)
      if (data.S == InfoState::B) ++count;
  return count;
}
