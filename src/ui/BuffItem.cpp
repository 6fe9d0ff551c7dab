/*
 * Draws the buff at the row's index in the catalogue, dimmed while no player state exists.
 */
#include "ui/BuffItem.h"

#include "buffs/BuffsConfig.h"
#include "config/GameConfig.h"
#include "core/state/UserControl.h"

namespace {

const BuffsConfig& Catalogue() { return *GameConfig::Instance->m_BuffsConfig; }

}  // namespace

int BuffItem::ItemCount() const { return Catalogue().GetCount(); }

void BuffItem::updateItem() {
  const BuffInfo* row = IsBound() ? Catalogue().GetBuffsByIdx(dataIndex) : nullptr;
  // An index without a table row leaves the row as last drawn.
  if (!row) return;
  Draw(row->Icon, row->GetName(), row->GetDesc(), UserControl::Instance && UserControl::Instance->CheckBuffBuy(row->ID));
}
