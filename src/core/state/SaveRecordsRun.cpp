/*
 * Fills the maps of a run and the maps keyed by enumerations. It only adds entries, so a caller
 * that wants starting values must clear the map first, as SavedData::Reset does for the run's
 * maps. SavedData::CheckData calls the same functions on uncleared maps to fill gaps.
 */
#include "core/state/SaveRecordsRun.h"

#include "config/BuildingsConfig.h"
#include "config/MonstersConfig.h"
#include "core/state/SavedData.h"

namespace saverecords {

namespace {

// Adds every member of the key enumeration that the map lacks, with its new value.
template <class Key, class Value, class NewValue>
void AddKeys(engine::OrderedMap<Key, Value>& map, NewValue newValue) {
  // newValue is asked for every member, present or not, so it must have no side effects.
  for (const auto& member : engine::EnumMembers<Key>()) map.emplace(member.value, newValue(member.value));
}

// Takes only the ids from the table; each new record is default-constructed.
template <class Records, class Table>
void AddRowRecords(Records& records, const Table& rows) {
  for (const auto& [id, row] : rows) records.emplace(id);
}

}  // namespace

void AddBuildingDatas(SavedData& save, const BuildingsConfig& mines) {
  AddRowRecords(save.BuildingDatas, mines.GetBuildingInfos());
}

void AddMonsterDatas(SavedData& save, const MonstersConfig& monsters) {
  AddRowRecords(save.MonsterDatas, monsters.GetMonsterInfos());
}

// A slot that already holds gold keeps it.
void AddChestMonsterSlots(SavedData& save) {
  for (int slot = kFirstMimicSlot; slot <= kLastMimicSlot; ++slot) save.ChestMonster.emplace(slot, 0.0);
}

void AddCoinKeys(SavedData& save) {
  AddKeys(save.Coins, [](CoinType) { return 0.0; });
}

// On a loaded save the full charge goes only to a missing carnival entry; a stored 0 stays 0.
void AddGameDataKeys(SavedData& save) {
  // A run starts with the carnival fully charged.
  constexpr double kFullCarnivalCharge = 300;
  AddKeys(save.GameDatas,
          [](GameDataType type) { return type == GameDataType::MinGameCarnivalTimer ? kFullCarnivalCharge : 0.0; });
}

void AddStatisticKeys(SavedData& save) {
  AddKeys(save.Statistics, [](StatisticType) { return 0; });
}

// The -1 for Language is a marker, not an index. SavedData::CheckData swaps it for the game's
// current language before the range check.
void AddSettingKeys(SavedData& save) {
  AddKeys(save.Settings, [](SettingType type) {
    switch (type) {
      case SettingType::FullscreenMode: return 1;
      case SettingType::VolumeMusic: return 100;
      case SettingType::Language: return -1;
      default: return 0;
    }
  });
}

}  // namespace saverecords
