#include "core/state/SaveDataRanges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "config/ChestConfig.h"
#include "core/state/SaveRecordsRun.h"
#include "core/state/SavedData.h"
#include "core/state/UserControl.h"
#include "platform/engine/Application.h"
#include "toolkit/Balances.h"

namespace {

// The highest index of each chooser: four languages, four backgrounds, four
// music tracks and four alert sounds.
constexpr int kLastChoice = 3;
constexpr std::array kChoiceSettings = {SettingType::Language, SettingType::GameBGIdx, SettingType::GameMusicIdx,
                                        SettingType::GameGoldMusicIdx};

// Level bounds: heroes start at level 1 and reach quality 35 and attribute
// level 150; monster forms reach level 100 and their cards level 120; the
// challenge starts at level 1.
constexpr int kLastHeroQuality = 35;
constexpr int kLastHeroAttribute = 150;
constexpr int kLastFormLevel = 100;
constexpr int kLastCardLevel = 120;
// Levels end where their tables do: a mine at its last milestone, 100,000 levels (the
// price of one more level left the double range some 90,000 levels before); a mine's
// quality at its highest cap, 10 and 10 for each of its list's three nodes; the player
// level at the level table's last, 111; the challenge at its table's last level, 971.
constexpr int kLastMineLevel = 100000;
constexpr int kLastMineQuality = 40;
constexpr int kLastPlayerLevel = 111;
constexpr int kLastChallengeLevel = 971;
// Every other count of the save (kills, cards, chests, keys, ads, plays, scores,
// rounds, played seconds, login days) ends at a billion, beyond any play: two counts,
// or a count and its step, then add up inside the int range.
constexpr int kMaxCount = 1000000000;
// The challenge's ad cycle of the doubled level reward has three positions.
constexpr int kAdCyclePositions = 3;

constexpr float kMaxVolume = 100;

// A stock, sum or factor of the save: finite (toolkit::FiniteBalance) and, as none of
// them can be negative, at least 0; a negative one reads as 0, logged naming what.
void MakeStock(double& value, std::string_view what) {
  value = toolkit::FiniteBalance(value, what);
  if (value >= 0) return;
  engine::Debug::LogError(std::string(what) + ": a negative value reads as 0");
  value = 0;
}

template <class Map>
void MakeStocks(Map& map, std::string_view what) {
  for (auto& [key, value] : map) MakeStock(value, what);
}

void HoldAtLeast(int& value, int low) { value = std::max(value, low); }
void HoldWithin(int& value, int low, int high) { value = std::clamp(value, low, high); }

// A count, day or timer of the save held within low to high, logged naming what when
// it was not.
void HoldCount(int& value, std::string_view what, int high = kMaxCount, int low = 0) {
  if (value >= low && value <= high) return;
  engine::Debug::LogError(std::string(what) + ": " + std::to_string(value) + " is held within " +
                          std::to_string(low) + " to " + std::to_string(high));
  HoldWithin(value, low, high);
}

template <class Map, class Keep>
void DropKeys(Map& map, Keep keep) {
  std::vector<int> dropped;
  for (const auto& [key, value] : map)
    if (!keep(key)) dropped.push_back(key);
  for (int key : dropped) map.erase(key);
}

}  // namespace

void BringIndicesIntoRange(SavedData& save) {
  for (SettingType type : kChoiceSettings)
    if (int* choice = save.Settings.Get(type); choice && (*choice < 0 || *choice > kLastChoice)) *choice = 0;

  for (auto& [id, hero] : save.RoleDatas) {
    HoldAtLeast(hero.L, 1);
    HoldWithin(hero.QL, 0, kLastHeroQuality);
    HoldWithin(hero.AL, 0, kLastHeroAttribute);
  }
  for (auto& [uid, form] : save.MonsterStatisticsDatas) {
    HoldWithin(form.L, 0, kLastFormLevel);
    HoldWithin(form.L1, 0, kLastCardLevel);
    HoldWithin(form.L2, 0, kLastCardLevel);
  }
  for (auto& [id, mine] : save.BuildingDatas) HoldWithin(mine.L, 0, kLastMineLevel);
  for (auto& [id, quality] : save.BuildingStatisticsDatas) HoldWithin(quality.Q, 0, kLastMineQuality);
  HoldWithin(save.PlayerLevel, 0, kLastPlayerLevel);
  HoldWithin(save.BattleDatas.L, 1, kLastChallengeLevel);
  HoldWithin(save.BattleDatas.RL, 1, kLastChallengeLevel);
}

void HoldCountsInRange(SavedData& save) {
  for (int* count :
       {&save.AccumulatedGameTimer, &save.MagicArrayNum, &save.ShowADCount, &save.ReceiveADCount,
        &save.ADGameOffLineDayCount, &save.ADGameDoubleSpeedDayCount, &save.ADPhilanthropistDayCount,
        &save.AD_Carnival_Num, &save.AD_DevilsEye_Num, &save.ADGGameMatchCount, &save.GoldenKeyADDayCount,
        &save.ChestMaxNum1, &save.ChestMaxNum2, &save.TessmoveScoreDayCount, &save.TessmoveScore, &save.TessmoveNum,
        &save.TessmoveSum, &save.TwinBallsScoreDayCount, &save.TwinBallsScore, &save.TwinBallsNum, &save.TwinBallsSum,
        &save.FifteenPuzlzeScoreDayCount, &save.FifteenPuzlzeScore, &save.FifteenPuzlzeNum, &save.FifteenPuzlzeSum,
        &save.SmashOutScoreDayCount, &save.SmashOutScore, &save.SmashOutNum, &save.SmashOutSum, &save.GoldenKey,
        &save.DecomposeNum, &save.ChestsOpenNum, &save.GameMatchTimer, &save.GameMatchMagicCoinTimer,
        &save.BattleDatas.CC, &save.BattleDatas.VC, &save.BattleDatas.FC})
    HoldCount(*count, "save: a count");
  HoldCount(save.BattleDatas.AD, "save: the challenge's ad cycle", kAdCyclePositions, 1);
  // Login days, and server seconds (which run up to the int range's end).
  for (int* day : {&save.PaperCountDay, &save.ExclusiveCountDay, &save.ADGameOffLineDay, &save.ADGameDoubleSpeedDay,
                   &save.ADPhilanthropistDay, &save.ADCarnivalDay, &save.ADDevilsEyeDay, &save.ADGGameMatchDay,
                   &save.GoldenKeyADDay, &save.TessmoveScoreDay, &save.TwinBallsScoreDay, &save.FifteenPuzlzeScoreDay,
                   &save.SmashOutScoreDay, &save.GameMatchGoldenKeyDay})
    HoldCount(*day, "save: a login day");
  for (int* timer : {&save.FirstStartTimer, &save.LastStartTimer, &save.LastSavedTimer, &save.MagicArrayNumUpTimer,
                     &save.DoubleSpeedTimer, &save.GoldSwitchTimer, &save.CandyBarStartTimer, &save.ShiningVeilTimer,
                     &save.ResearchTimer})
    HoldCount(*timer, "save: a time", std::numeric_limits<int>::max());
  for (auto& [type, count] : save.Statistics) HoldCount(count, "save: a statistic");
  for (auto& [id, monster] : save.MonsterDatas) HoldCount(monster.K, "save: a monster's kills");
  for (auto& [uid, form] : save.MonsterStatisticsDatas) {
    HoldCount(form.C1, "save: cards held");
    HoldCount(form.C2, "save: cards held");
  }
  for (auto& [id, hero] : save.RoleDatas) {
    HoldCount(hero.L, "save: a hero's level", kMaxCount, 1);
    HoldCount(hero.FT, "save: a hero's fragments");
  }
  for (auto& [kind, chest] : save.ChestDatas) {
    HoldCount(chest.Num, "save: chests held");
    HoldCount(chest.Level, "save: a chest's level", kMaxCount, 1);
    HoldCount(chest.Timer, "save: a chest's time", std::numeric_limits<int>::max());
  }
  for (auto& [id, medal] : save.MedalDatas) HoldCount(medal.LV, "save: a medal's level");
  // The small games' values are read as whole numbers.
  for (auto& [type, value] : save.GameDatas)
    if (value > std::numeric_limits<int>::max()) {
      engine::Debug::LogError("save: a small game's value beyond the int range reads as its end");
      value = std::numeric_limits<int>::max();
    }
}

void MakeNumbersFinite(SavedData& save) {
  const double order = SavedData::ValidDataOrder(save.DataOrder);
  if (order != save.DataOrder)
    engine::Debug::LogError("save: an upload order that is no whole number from 0 to 2^53 reads as " +
                            std::to_string(static_cast<long long>(order)));
  save.DataOrder = order;
  for (double* value :
       {&save.PlayerExp, &save.GoldenCoinHistory, &save.GameFestival10019Exp, &save.CombatAttNum, &save.BluePotion2,
        &save.GreenPotion2, &save.Ham, &save.BluePotion2ProduceSum, &save.GreenPotion2ProduceSum, &save.HamProduceSum,
        &save.BuildingsProduceSum, &save.ExpProduceSum})
    MakeStock(*value, "save");
  // No run can have granted more magic coins than the largest lifetime gold is worth.
  const double magicBound = UserControl::MagicCoinsWorth(toolkit::kMaxBalance);
  for (double* coins : {&save.MagicCoinCurrent, &save.MagicCoinHistory}) {
    MakeStock(*coins, "save: magic coins");
    if (*coins > magicBound) {
      engine::Debug::LogError("save: magic coins beyond what any gold is worth read as that worth");
      *coins = magicBound;
    }
  }
  MakeStocks(save.Coins, "save: gold");
  MakeStocks(save.ChestMonster, "save: a mimic's gold");
  MakeStocks(save.GameDatas, "save: a small game's value");
  for (auto& [slot, item] : save.EquipmentDatas) MakeStocks(item.Attributes, "save: an equipment attribute");
  for (auto& [id, task] : save.TaskDatas) MakeStock(task.Value, "save: a task's progress");
  for (auto& [id, mine] : save.BuildingDatas) {
    MakeStock(mine.CO, "save: a mine's output");
    MakeStock(mine.LCO, "save: a mine's gold");
  }
  for (auto& [id, monster] : save.MonsterDatas) {
    MakeStock(monster.LCO, "save: a monster's gold");
    MakeStock(monster.P, "save: a monster's gold factor");
    MakeStock(monster.M, "save: a monster's meter");
  }
  if (!(save.SettingsDevilsEyeVolume >= 0 && save.SettingsDevilsEyeVolume <= kMaxVolume)) {
    engine::Debug::LogError("save: a popup volume outside 0 to 100 is held within it");
    save.SettingsDevilsEyeVolume = std::isnan(save.SettingsDevilsEyeVolume)
                                       ? kMaxVolume
                                       : std::clamp(save.SettingsDevilsEyeVolume, 0.0f, kMaxVolume);
  }
}

void DropUnknownChestKinds(SavedData& save, const ChestConfig& chests) {
  DropKeys(save.ChestDatas, [&](int kind) { return chests.GetChestsByID(kind) != nullptr; });
}

void DropUnknownMimicSlots(SavedData& save) {
  DropKeys(save.ChestMonster,
           [](int slot) { return slot >= saverecords::kFirstMimicSlot && slot <= saverecords::kLastMimicSlot; });
}
