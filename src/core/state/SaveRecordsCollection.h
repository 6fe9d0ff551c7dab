#pragma once
// The records a save keeps through every ascension for the heroes, the mines'
// qualities and the monster forms' collection cards: built for a new save, or
// completed for a loaded one, one record per table row in table order.

class BuildingsConfig;
class MonstersConfig;
class RolesConfig;
class SavedData;

namespace saverecords {

// A locked record at level 1 for every hero the save lacks; a present hero's
// level below 1 becomes 1.
void AddRoleDatas(SavedData& save, const RolesConfig& heroes);
// A new save's heroes: hero 101 in use, hero 102 owned, the others locked.
void InitRoleDatas(SavedData& save, const RolesConfig& heroes);

// A quality-0 record for every mine the save lacks.
void AddBuildingStatisticsDatas(SavedData& save, const BuildingsConfig& mines);

// A locked record for every monster form the save lacks, under
// MonstersConfig::GetUID(monster, form) with ID and Idx set.
void AddMonsterStatisticsDatas(SavedData& save, const MonstersConfig& monsters);
// Locks the present record of every monster form: the effect recalculation
// unlocks forms again before play.
void LockMonsterStatisticsDatas(SavedData& save, const MonstersConfig& monsters);

}  // namespace saverecords
