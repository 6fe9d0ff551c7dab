#include "buffs/BuffData.h"

#include "config/GameConfig.h"
#include "core/state/UserControl.h"

void BuffData::SetState(int id, InfoState state) {
  if (S == state) return;
  S = state;
  if (state != InfoState::U || !GameConfig::Instance || !UserControl::Instance) return;
  const BuffInfo* row = GameConfig::Instance->m_BuffsConfig->GetBuffInfosByID(id);
  if (row && row->Type != BuffType::Special) UserControl::Instance->m_BuffShopList.AddBuffs(id);
}
