/*
 * Creates and completes the hero, mine-quality and monster-form records by walking the config
 * tables. SavedData::Init uses these functions on an empty save and SavedData::CheckData on a
 * loaded one, so the adding functions keep the progress of records already present. Records whose
 * id has no table row are neither visited nor removed.
 */
#include "core/state/SaveRecordsCollection.h"

#include <cstddef>

#include "config/BuildingsConfig.h"
#include "config/MonstersConfig.h"
#include "config/RolesConfig.h"
#include "core/state/SavedData.h"

namespace saverecords {

namespace {

// The two heroes a new save can use from the start.
constexpr int kFirstHero = 101;
constexpr int kSecondHero = 102;

// Calls visit(uid, monster id, form index) for every form of every monster row.
template <class Visit>
void ForEachMonsterForm(const MonstersConfig& monsters, Visit visit) {
  // The form index counts from 0 within its monster, so a monster with three forms is visited as
  // 0, 1 and 2, each with its own uid. A monster without forms is skipped.
  for (const auto& [id, info] : monsters.GetMonsterInfos()) {
    const std::size_t forms = info.GetMonsterFormInfo().size();
    for (std::size_t idx = 0; idx < forms; ++idx) {
      const int form = static_cast<int>(idx);
      visit(MonstersConfig::GetUID(id, form), id, form);
    }
  }
}

}  // namespace

// The index operator creates the record if it is missing, so one level check serves both new and
// loaded heroes.
void AddRoleDatas(SavedData& save, const RolesConfig& heroes) {
  for (const auto& [id, row] : heroes.GetRoleInfos()) {
    RolesData& record = save.RoleDatas[id];
    if (record.L < 1) record.L = 1;
  }
}

// The records must be added first, because Get only finds existing ones. A hero the table lacks is
// skipped.
void InitRoleDatas(SavedData& save, const RolesConfig& heroes) {
  AddRoleDatas(save, heroes);
  if (RolesData* second = save.RoleDatas.Get(kSecondHero)) second->State = InfoState::U;
  if (RolesData* first = save.RoleDatas.Get(kFirstHero)) first->State = InfoState::Use;
}

void AddBuildingStatisticsDatas(SavedData& save, const BuildingsConfig& mines) {
  for (const auto& [id, row] : mines.GetBuildingInfos()) save.BuildingStatisticsDatas.emplace(id);
}

// emplace leaves an existing record alone, so the prepared ID and Idx reach only new ones.
void AddMonsterStatisticsDatas(SavedData& save, const MonstersConfig& monsters) {
  ForEachMonsterForm(monsters, [&](int uid, int id, int form) {
    MonsterStatisticsData record;
    record.ID = id;
    record.Idx = form;
    save.MonsterStatisticsDatas.emplace(uid, record);
  });
}

// Changes S and nothing else, so levels and counts of a form survive the lock. A form without a
// record is passed over here and not created.
void LockMonsterStatisticsDatas(SavedData& save, const MonstersConfig& monsters) {
  ForEachMonsterForm(monsters, [&](int uid, int, int) {
    if (MonsterStatisticsData* record = save.MonsterStatisticsDatas.Get(uid)) record->S = InfoState::N;
  });
}

}  // namespace saverecords
