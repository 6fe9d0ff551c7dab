// The catalogue's rules that read the player state: the unlock pass and the
// application of a bought buff's effects.
#include <array>

#include "buffs/BuffsConfig.h"
#include "config/GameConfig.h"
#include "config/TableNumber.h"
#include "core/state/UserControl.h"

namespace {

bool ConditionsHold(const GameConfig& hub, const BuffInfo& row) {
  return hub.SwitchUnlockType(row.ID, row.buffUnlockType, row.primaryID, row.primaryVal) &&
         hub.SwitchUnlockType(row.ID, row.buffUnlockType2, row.primaryID2, row.primaryVal2) &&
         hub.SwitchUnlockType(row.ID, row.buffUnlockType3, row.primaryID3, row.primaryVal3);
}

}  // namespace

int BuffsConfig::CheckBuffUnlock() const {
  UserControl* user = UserControl::Instance;
  const GameConfig* hub = GameConfig::Instance;
  if (!user || !hub) return 0;
  const std::string_view featureOwned = engine::EnumToName(UnlockType::UnlockedFunction);
  int count = 0;
  for (const auto& [key, group] : m_Buffs) {
    if (key == featureOwned) continue;
    for (const auto& [id, row] : group) {
      BuffData* data = user->GetBuffDatasByID(id);
      if (!data || data->S != InfoState::N) continue;
      if (!ConditionsHold(*hub, row)) break;
      data->SetState(id, InfoState::U);
      ++count;
    }
  }
  return count;
}

bool BuffsConfig::CalcBuffEffect(int buffID) const {
  const UserControl* user = UserControl::Instance;
  GameConfig* hub = GameConfig::Instance;
  const BuffData* data = user ? user->GetBuffDatasByID(buffID) : nullptr;
  const BuffInfo* row = GetBuffInfosByID(buffID);
  if (!data || data->S != InfoState::B || !row || !hub) return false;
  const std::array<bool, 3> applied = {
      hub->SwitchEffectType(row->ID, row->EffectType, TableRecordId(row->targetID), row->targetVal),
      hub->SwitchEffectType(row->ID, row->EffectType2, TableRecordId(row->targetID2), row->targetVal2),
      hub->SwitchEffectType(row->ID, row->EffectType3, TableRecordId(row->targetID3), row->targetVal3)};
  return applied[0] && applied[1] && applied[2];
}
