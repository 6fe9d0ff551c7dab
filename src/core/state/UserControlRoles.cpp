// The player state's hero records.
#include <vector>

#include "config/RolesConfig.h"
#include "core/state/UserControl.h"
#include "toolkit/ToolsManager.h"

engine::OrderedMap<int, RolesData>* UserControl::GetRoleDatas() { return SData ? &SData->RoleDatas : nullptr; }

RolesData* UserControl::GetRoleDatasByID(int id) { return SData ? SData->RoleDatas.Get(id) : nullptr; }

bool UserControl::CheckRoleState(int id) {
  const RolesData* record = GetRoleDatasByID(id);
  return record && (record->State == InfoState::U || record->State == InfoState::Use);
}

int UserControl::GetRoleDatasByRandom() {
  const std::vector<int> candidates = RolesConfig::OpenOwnedRoles();
  if (candidates.empty()) return 101;
  return candidates[static_cast<std::size_t>(ToolsManager::GetRandom(0, static_cast<int>(candidates.size())))];
}
