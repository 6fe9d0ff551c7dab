#pragma once
// The records of one run and the keyed maps of the save: mines, monster kinds,
// mimic slots, gold balances, small-game values, settings and statistics. A new
// game and the ascension's reset build them on emptied maps; the completion of a
// loaded save adds what a document lacks. Entries that exist are left alone.

class BuildingsConfig;
class MonstersConfig;
class SavedData;

namespace saverecords {

// Mimic slots 1 to 10 hold gold; 0 is an empty slot.
inline constexpr int kFirstMimicSlot = 1;
inline constexpr int kLastMimicSlot = 10;

// One fresh record per mine row (level 0), in table order.
void AddBuildingDatas(SavedData& save, const BuildingsConfig& mines);
// One fresh record per monster row, in table order.
void AddMonsterDatas(SavedData& save, const MonstersConfig& monsters);
// Empty mimic slots 1 to 10.
void AddChestMonsterSlots(SavedData& save);

// Every member of the key enumeration, Empty to End: gold balances at 0,
// small-game values at 0 except the carnival's full charge of 300, statistics
// at 0, settings at 0 except FullscreenMode 1, VolumeMusic 100 and Language -1
// (not chosen yet).
void AddCoinKeys(SavedData& save);
void AddGameDataKeys(SavedData& save);
void AddStatisticKeys(SavedData& save);
void AddSettingKeys(SavedData& save);

}  // namespace saverecords
