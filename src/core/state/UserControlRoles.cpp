// The player state's hero records: ownership, the hero in use and the talents.
#include <vector>

#include "config/GameConfig.h"
#include "config/RolesConfig.h"
#include "core/state/UserControl.h"
#include "toolkit/ToolsManager.h"

namespace {

// The first hero of the table, worn by a new game.
constexpr int kFirstHero = 101;

}  // namespace

engine::OrderedMap<int, RolesData>* UserControl::GetRoleDatas() { return SData ? &SData->RoleDatas : nullptr; }

RolesData* UserControl::GetRoleDatasByID(int id) { return SData ? SData->RoleDatas.Get(id) : nullptr; }

// Owned means U or Use, so the hero being worn still counts towards talents and quality.
bool UserControl::CheckRoleState(int id) {
  const RolesData* record = GetRoleDatasByID(id);
  return record && (record->State == InfoState::U || record->State == InfoState::Use);
}

int UserControl::GetRoleDatasByRandom() {
  const std::vector<int> candidates = RolesConfig::OpenOwnedRoles();
  // An empty list has to be answered before the draw, as it has no valid index.
  if (candidates.empty()) return kFirstHero;
  return candidates[static_cast<std::size_t>(ToolsManager::GetRandom(0, static_cast<int>(candidates.size())))];
}

// Only N moves to U; a hero already owned or in use keeps its state and gives false.
bool UserControl::SetRolesUnlocked(int id) {
  RolesData* record = GetRoleDatasByID(id);
  if (!record || record->State != InfoState::N) return false;
  record->State = InfoState::U;
  return true;
}

// One pass keeps at most one hero in use by putting the others back to U, while locked ones stay
// N. Ownership of id is not checked here, so that is up to the caller.
bool UserControl::SetRolesUse(int id) {
  if (!SData) return true;
  for (auto& [heroID, record] : SData->RoleDatas) {
    if (heroID == id)
      record.State = InfoState::Use;
    else if (record.State != InfoState::N)
      record.State = InfoState::U;
  }
  return true;
}

int UserControl::GetRoleUse() {
  if (!SData || SData->RoleDatas.empty()) return kFirstHero;
  for (const auto& [id, record] : SData->RoleDatas)
    if (record.State == InfoState::Use) return id;
  // A save without a hero in use wears its first one.
  auto& [first, record] = *SData->RoleDatas.begin();
  // Storing the choice lets the next call find it in the loop above.
  record.State = InfoState::Use;
  return first;
}

// Talents of owned heroes add up rather than compound: shares of 0.1 and 0.2 give 0.3, which
// ReadSharedFactors turns into a factor of 1.3.
double UserControl::GetRoleAttByType(TalentType type) {
  const GameConfig* hub = GameConfig::Instance;
  if (!hub) return 0;
  double sum = 0;
  for (const auto& [id, row] : hub->m_RolesConfig->GetRoleInfos())
    if (row.type == type && CheckRoleState(id))
      sum += hub->m_RolesConfig->ComputeAttributeRole(id, AttributeDataType::Talent, 1);
  return sum;
}
