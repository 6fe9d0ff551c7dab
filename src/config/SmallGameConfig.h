#pragma once
// The small-game registry: the 54 festivals, random events and feature small
// games, numbered in table order.

#include <string_view>

#include "config/SmallGameInfo.h"
#include "config/TableDump.h"
#include "platform/base/OrderedMap.h"

class SmallGameConfig : public ConfigTable {
 public:
  void Init() override;
  std::string_view TableName() const override { return "SmallGameConfig"; }
  void DumpRows(const dump::RowSink& sink) const override;

  // Adds the row under id with the next running number.
  void InitGames(int id, std::string_view name);
  const engine::OrderedMap<int, SmallGameInfo>& GetGames() const { return m_Games; }
  // Null for an id without a row.
  const SmallGameInfo* GetGamesByID(int id) const { return m_Games.Get(id); }

  engine::OrderedMap<int, SmallGameInfo> m_Games;
  // The running number of the next row.
  int m_Idx = 1;
};
