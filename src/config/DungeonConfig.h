#pragma once
// The three dungeons of the dungeon scene. The hub holds no dungeon table: the
// game has no dungeon scene of its own, so nothing builds one but the table dump.

#include <string_view>

#include "config/DungeonInfo.h"
#include "config/TableDump.h"
#include "platform/base/OrderedMap.h"

class DungeonConfig : public ConfigTable {
 public:
  void Init() override;
  std::string_view TableName() const override { return "DungeonConfig"; }
  void DumpRows(const dump::RowSink& sink) const override { dump::DumpRowsOf(sink, m_DungeonInfos); }

  const engine::OrderedMap<int, DungeonInfo>& GetDungeonInfos() const { return m_DungeonInfos; }
  // Null for an id without a row.
  const DungeonInfo* GetDungeonInfosByID(int id) const { return m_DungeonInfos.Get(id); }

  engine::OrderedMap<int, DungeonInfo> m_DungeonInfos;
};
