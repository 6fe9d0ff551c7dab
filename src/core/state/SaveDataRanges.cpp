#include "core/state/SaveDataRanges.h"

#include <algorithm>
#include <array>
#include <vector>

#include "config/ChestConfig.h"
#include "core/state/SaveRecordsRun.h"
#include "core/state/SavedData.h"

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

void HoldAtLeast(int& value, int low) { value = std::max(value, low); }
void HoldWithin(int& value, int low, int high) { value = std::clamp(value, low, high); }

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
  for (auto& [id, mine] : save.BuildingDatas) HoldAtLeast(mine.L, 0);
  for (auto& [id, quality] : save.BuildingStatisticsDatas) HoldAtLeast(quality.Q, 0);
  HoldAtLeast(save.PlayerLevel, 0);
  HoldAtLeast(save.BattleDatas.L, 1);
  HoldAtLeast(save.BattleDatas.RL, 1);
}

void DropUnknownChestKinds(SavedData& save, const ChestConfig& chests) {
  DropKeys(save.ChestDatas, [&](int kind) { return chests.GetChestsByID(kind) != nullptr; });
}

void DropUnknownMimicSlots(SavedData& save) {
  DropKeys(save.ChestMonster,
           [](int slot) { return slot >= saverecords::kFirstMimicSlot && slot <= saverecords::kLastMimicSlot; });
}
