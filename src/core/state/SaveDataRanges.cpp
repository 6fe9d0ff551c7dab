/*
 * Repairs the values of a loaded save in place, so that later table lookups and sums can rely on
 * them. The small helpers above the public functions clamp one integer, make one double finite or
 * erase map keys, and the public functions apply them to the save's records. SavedData::CheckData
 * drives them: the two key filters run before missing chest kinds and mimic slots are added, and
 * the number and index checks run last, when the added entries are there too. Repairs of doubles
 * and of the popup volume are logged as errors, while index repairs and dropped keys are silent.
 */
#include "core/state/SaveDataRanges.h"

#include <algorithm>
#include <array>
#include <cmath>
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
// A setting belongs here only if 0 to kLastChoice is its whole range, since one bound serves the
// entire list.
constexpr std::array kChoiceSettings = {SettingType::Language, SettingType::GameBGIdx, SettingType::GameMusicIdx,
                                        SettingType::GameGoldMusicIdx};

// Level bounds: heroes start at level 1 and reach quality 35 and attribute
// level 150; monster forms reach level 100 and their cards level 120; the
// challenge starts at level 1.
constexpr int kLastHeroQuality = 35;
constexpr int kLastHeroAttribute = 150;
constexpr int kLastFormLevel = 100;
constexpr int kLastCardLevel = 120;

// Declared float because std::clamp needs the value and both bounds to have one type.
constexpr float kMaxVolume = 100;

// The label only names the value in the error report; it has no effect on the result.
void MakeFinite(double& value, std::string_view what) { value = toolkit::FiniteBalance(value, what); }

// Changes the values only; keys and their order stay as they are.
template <class Map>
void MakeValuesFinite(Map& map, std::string_view what) {
  for (auto& [key, value] : map) MakeFinite(value, what);
}

// The integer helpers repair without a log line.
void HoldAtLeast(int& value, int low) { value = std::max(value, low); }
void HoldWithin(int& value, int low, int high) { value = std::clamp(value, low, high); }

// Collects the unwanted keys first and erases them after the loop, so the map is not changed while
// it is being iterated. It works for maps with int keys only.
template <class Map, class Keep>
void DropKeys(Map& map, Keep keep) {
  std::vector<int> dropped;
  for (const auto& [key, value] : map)
    if (!keep(key)) dropped.push_back(key);
  for (int key : dropped) map.erase(key);
}

}  // namespace

// A bad choice falls back to 0 rather than to the nearest bound, so 7 becomes 0 and not 3. Levels
// are clamped instead, so a QL of 40 becomes 35. A Language of -1 would become 0 here, which is
// why CheckData replaces that marker beforehand.
void BringIndicesIntoRange(SavedData& save) {
  for (SettingType type : kChoiceSettings)
    if (int* choice = save.Settings.Get(type); choice && (*choice < 0 || *choice > kLastChoice)) *choice = 0;

  // L has a lower bound only; QL and AL are held on both sides.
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
  for (auto& [id, mine] : save.BuildingDatas) HoldAtLeast(mine.L, 0);
  for (auto& [id, quality] : save.BuildingStatisticsDatas) HoldAtLeast(quality.Q, 0);
  HoldAtLeast(save.PlayerLevel, 0);
  // These two start at 1, unlike the mines and the player level, for which 0 is valid.
  HoldAtLeast(save.BattleDatas.L, 1);
  HoldAtLeast(save.BattleDatas.RL, 1);
}

// Runs over the plain fields first, then the keyed maps, then the volume. A new double in the save
// needs its own entry here, as nothing finds the fields by itself.
void MakeNumbersFinite(SavedData& save) {
  const double order = SavedData::ValidDataOrder(save.DataOrder);
  // NaN compares unequal to everything, so it is reported too. The cast in the message is in range
  // because the corrected order is used, not the stored one.
  if (order != save.DataOrder)
    engine::Debug::LogError("save: an upload order that is no whole number from 0 to 2^53 reads as " +
                            std::to_string(static_cast<long long>(order)));
  save.DataOrder = order;
  for (double* value :
       {&save.PlayerExp, &save.GoldenCoinHistory, &save.GameFestival10019Exp, &save.CombatAttNum, &save.BluePotion2,
        &save.GreenPotion2, &save.Ham, &save.BluePotion2ProduceSum, &save.GreenPotion2ProduceSum, &save.HamProduceSum,
        &save.BuildingsProduceSum, &save.ExpProduceSum})
    MakeFinite(*value, "save");
  // No run can have granted more magic coins than the largest lifetime gold is worth.
  const double magicBound = UserControl::MagicCoinsWorth(toolkit::kMaxBalance);
  // The finite step must come first: a NaN would fail the comparison with the bound and slip
  // through. copysign keeps the sign, so a balance far below zero ends at minus the bound.
  for (double* coins : {&save.MagicCoinCurrent, &save.MagicCoinHistory}) {
    MakeFinite(*coins, "save: magic coins");
    if (std::fabs(*coins) > magicBound) {
      engine::Debug::LogError("save: magic coins beyond what any gold is worth read as that worth");
      *coins = std::copysign(magicBound, *coins);
    }
  }
  MakeValuesFinite(save.Coins, "save: gold");
  MakeValuesFinite(save.ChestMonster, "save: a mimic's gold");
  MakeValuesFinite(save.GameDatas, "save: a small game's value");
  for (auto& [slot, item] : save.EquipmentDatas) MakeValuesFinite(item.Attributes, "save: an equipment attribute");
  for (auto& [id, task] : save.TaskDatas) MakeFinite(task.Value, "save: a task's progress");
  for (auto& [id, mine] : save.BuildingDatas) {
    MakeFinite(mine.CO, "save: a mine's output");
    MakeFinite(mine.LCO, "save: a mine's gold");
  }
  for (auto& [id, monster] : save.MonsterDatas) {
    MakeFinite(monster.LCO, "save: a monster's gold");
    MakeFinite(monster.P, "save: a monster's gold factor");
    MakeFinite(monster.M, "save: a monster's meter");
  }
  // Written as a negated range test so that NaN, which fails both comparisons, enters the branch
  // as well.
  if (!(save.SettingsDevilsEyeVolume >= 0 && save.SettingsDevilsEyeVolume <= kMaxVolume)) {
    engine::Debug::LogError("save: a popup volume outside 0 to 100 is held within it");
    // std::clamp would hand NaN back unchanged, so NaN is turned into 100 separately. Otherwise -5
    // becomes 0 and 250 becomes 100.
    save.SettingsDevilsEyeVolume = std::isnan(save.SettingsDevilsEyeVolume)
                                       ? kMaxVolume
                                       : std::clamp(save.SettingsDevilsEyeVolume, 0.0f, kMaxVolume);
  }
}

// A null row is the sign that the table does not know the kind.
void DropUnknownChestKinds(SavedData& save, const ChestConfig& chests) {
  DropKeys(save.ChestDatas, [&](int kind) { return chests.GetChestsByID(kind) != nullptr; });
}

// Removes slot 0 or 11, for example, together with the gold stored under it.
void DropUnknownMimicSlots(SavedData& save) {
  DropKeys(save.ChestMonster,
           [](int slot) { return slot >= saverecords::kFirstMimicSlot && slot <= saverecords::kLastMimicSlot; });
}
