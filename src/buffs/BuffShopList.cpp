/*
 * Keeps the shop's list free of duplicates and takes a buff only once its record is U, so the
 * state must be set first.
 */
#include "buffs/BuffShopList.h"

#include <algorithm>

#include "core/state/UserControl.h"

void BuffShopList::AddBuffs(int buffID) {
  if (Contains(buffID) || !UserControl::Instance) return;
  const BuffData* record = UserControl::Instance->GetBuffDatasByID(buffID);
  if (record && record->GetState() == InfoState::U) m_Buffs.push_back(buffID);
}

bool BuffShopList::Contains(int buffID) const {
  return std::find(m_Buffs.begin(), m_Buffs.end(), buffID) != m_Buffs.end();
}
