/*
 * Fills the save's achievement, magic book and buff records from their tables and resets some of
 * their states. The adding functions touch only missing ids, so they serve new and loaded saves
 * alike. The locking function is the opposite: it changes existing records and adds none.
 */
#include "core/state/SaveRecordsProgress.h"

#include "buffs/BuffsConfig.h"
#include "config/AchievementsConfig.h"
#include "config/InheritsConfig.h"
#include "core/state/SavedData.h"

namespace saverecords {

void AddAchievementDatas(SavedData& save, const AchievementsConfig& table) {
  for (const auto& [type, rows] : table.GetAch()) {
    // Creates the kind's map when it is missing, even if the kind has no rows.
    auto& records = save.AchievementDatas[type];
    for (const auto& [id, row] : rows)
      if (!records.contains(id)) records.Add(id, AchievementData{});
  }
}

void LockReachedAchievementDatas(SavedData& save, const AchievementsConfig& table) {
  for (const auto& [type, rows] : table.GetAch()) {
    // Looked up without creating, so a kind the save lacks stays absent.
    auto* records = save.AchievementDatas.Get(type);
    if (!records) continue;
    for (const auto& [id, row] : rows)
      if (AchievementData* data = records->Get(id); data && data->S == InfoState::U) data->S = InfoState::N;
  }
}

void AddInheritDatas(SavedData& save, const InheritsConfig& table) {
  for (const auto& [id, node] : table.GetInheritInfos())
    if (!save.InheritDatas.contains(id)) save.InheritDatas.Add(id, InheritData{});
}

// Only a locked root is raised to U, so a root already claimed would keep its state.
void InitInheritDatas(SavedData& save, const InheritsConfig& table) {
  AddInheritDatas(save, table);
  if (InheritData* root = save.InheritDatas.Get(InheritsConfig::kRootID); root && root->S == InfoState::N)
    root->S = InfoState::U;
}

// The groups are flattened into one map keyed by buff id; an id met again in a later group leaves
// the first record in place.
void AddBuffDatas(SavedData& save, const BuffsConfig& catalogue) {
  for (const auto& [key, group] : catalogue.GetBuffInfos())
    for (const auto& [id, row] : group) save.BuffDatas.emplace(id);
}

}  // namespace saverecords
