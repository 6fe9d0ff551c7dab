/*
 * Fills a row of the achievement book from the table and dims it by the player's record; an
 * unbound row, or a position without a table entry, keeps what it showed.
 */
#include "ui/AchItem.h"

#include "config/AchievementsConfig.h"
#include "config/GameConfig.h"
#include "core/state/UserControl.h"

namespace {

const AchievementsConfig& Table() { return *GameConfig::Instance->m_AchievementsConfig; }

bool Claimed(const AchievementInfo& row) {
  const UserControl* user = UserControl::Instance;
  // Without player state or a record the achievement counts as unclaimed.
  const AchievementData* record = user ? user->GetAchievementDatasByID(row.unlockType, row.ID) : nullptr;
  return record && record->S == InfoState::B;
}

}  // namespace

int AchItem::ItemCount() const { return Table().GetCount(); }

void AchItem::updateItem() {
  const AchievementInfo* row = IsBound() ? Table().GetAchByIdx(dataIndex) : nullptr;
  if (row) Draw(row->Icon, row->GetName(), row->GetDesc(), Claimed(*row));
}
