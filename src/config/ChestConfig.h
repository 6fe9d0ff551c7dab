#pragma once
// The two equipment chest kinds and their refill times.

#include <string_view>

#include "config/ChestInfo.h"
#include "config/TableDump.h"
#include "platform/base/OrderedMap.h"

class ChestConfig : public ConfigTable {
 public:
  void Init() override;
  std::string_view TableName() const override { return "ChestConfig"; }
  void DumpRows(const dump::RowSink& sink) const override;

  void InitChests(int id, std::string_view name, int timer);
  const engine::OrderedMap<int, ChestInfo>& GetChests() const { return m_ChestInfos; }
  // Null for an id without a row.
  const ChestInfo* GetChestsByID(int id) const { return m_ChestInfos.Get(id); }

  engine::OrderedMap<int, ChestInfo> m_ChestInfos;
};
