#pragma once
// The save records of the achievements, the magic book's nodes and the buffs: one
// record per table row, in table order. A new save, the completion of a loaded save and
// the ascension's reset all go through these, so each record list is built in
// one place.

class AchievementsConfig;
class BuffsConfig;
class InheritsConfig;
class SavedData;

namespace saverecords {

// Adds a locked record for every achievement row the save lacks, kind by kind in
// the table's group and row order; a kind the save lacks gets its map first, and
// new entries follow the ones already there. On a new save this creates them all.
void AddAchievementDatas(SavedData& save, const AchievementsConfig& table);
// Locks every reached, unclaimed record of a table row again (U to N); claimed
// records and every record's reward kind stay as they are.
void LockReachedAchievementDatas(SavedData& save, const AchievementsConfig& table);

// Adds a locked record for every node the save lacks, appended in table order.
void AddInheritDatas(SavedData& save, const InheritsConfig& table);
// A new save's node records: one per node in table order, the root unlocked.
void InitInheritDatas(SavedData& save, const InheritsConfig& table);

// Adds a locked record for every buff the save lacks, in the catalogue's group
// order. On a new save this creates them all.
void AddBuffDatas(SavedData& save, const BuffsConfig& catalogue);

}  // namespace saverecords
