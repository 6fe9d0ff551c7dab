#pragma once
// The mine-level milestones of the mines list and the candle value of each
// candle upgrade.

#include <string_view>
#include <vector>

#include "config/TableDump.h"
#include "platform/base/OrderedMap.h"

class OthersConfig : public ConfigTable {
 public:
  void Init() override;
  std::string_view TableName() const override { return "OthersConfig"; }
  void DumpRows(const dump::RowSink& sink) const override;

  // The first milestone above currentLevel; 100000 from the last milestone on.
  int GetLevelUpNode(int currentLevel) const;
  const engine::OrderedMap<int, double>& GetCandleBuffs() const { return m_CandleBuffs; }

  std::vector<int> m_LevelUpNode;
  // Buff id to candle value.
  engine::OrderedMap<int, double> m_CandleBuffs;
};
