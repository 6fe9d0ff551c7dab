#pragma once
// The 21 days of the sign-in board.

#include <string_view>

#include "config/DailyRewardsInfo.h"
#include "config/TableDump.h"
#include "platform/base/OrderedMap.h"

class DailyRewardsConfig : public ConfigTable {
 public:
  void Init() override;
  std::string_view TableName() const override { return "DailyRewardsConfig"; }
  void DumpRows(const dump::RowSink& sink) const override;

  // An empty icon name leaves the day without an icon.
  void InitDailyRewardsDic(int id, int idx, std::string_view icon, RewardType type, int value, std::string_view num,
                           std::string_view desc);
  const engine::OrderedMap<int, DailyRewardsInfo>& GetDailyRewardsInfos() const { return m_DailyRewardsInfos; }
  // Null for a counter value no day has.
  const DailyRewardsInfo* GetDailyRewardsInfosByID(int id) const { return m_DailyRewardsInfos.Get(id); }

  engine::OrderedMap<int, DailyRewardsInfo> m_DailyRewardsInfos;
};
