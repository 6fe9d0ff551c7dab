#pragma once
// The total experience each player level needs, levels 0 to 111.

#include <string_view>

#include "config/TableDump.h"
#include "platform/base/OrderedMap.h"

class PlayerLevelConfig : public ConfigTable {
 public:
  void Init() override;
  std::string_view TableName() const override { return "PlayerLevelConfig"; }
  void DumpRows(const dump::RowSink& sink) const override;

  // The highest level whose total allExp reaches, the experience above that total,
  // and the total of the next level; maxExp keeps the caller's value when allExp
  // reaches every level, and level and exp keep theirs when it reaches none.
  void GetPlayerLevel(double allExp, int& level, double& exp, double& maxExp) const;
  // The total of that level; the last level's total for a level without an entry.
  double GetPlayerLevel(int level) const;
  int GetPlayerLevelCount() const { return static_cast<int>(m_PlayerLevel.size()); }

  // Level to total experience, in level order.
  engine::OrderedMap<int, double> m_PlayerLevel;
};
