/*
 * Records a buff's new state first, then tries to list it in the shop.
 */
#include "buffs/BuffData.h"

#include "config/GameConfig.h"
#include "ui/BuffsView.h"
#include "ui/UIControl.h"

void BuffData::SetState(int id, InfoState state) {
  // Setting U twice in a row lists the buff once.
  if (S == state) return;
  S = state;
  if (state != InfoState::U || !GameConfig::Instance || !UIControl::Instance) return;
  const BuffInfo* row = GameConfig::Instance->m_BuffsConfig->GetBuffInfosByID(id);
  BuffsView* shop = UIControl::Instance->GetBuffsView();
  if (row && row->Type != BuffType::Special && shop) shop->AddBuffs(id);
}
