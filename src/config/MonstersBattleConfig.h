#pragma once
// The challenge levels. Level 971 is built but never handed out: 970 is the last
// level that can be played, and every lookup past it answers null.

#include <string_view>

#include "config/BattleInfo.h"
#include "config/TableDump.h"
#include "platform/base/OrderedMap.h"

class MonstersBattleConfig : public ConfigTable {
 public:
  static constexpr int kLevelCount = 971;

  void Init() override;
  std::string_view TableName() const override { return "MonstersBattleConfig"; }
  void DumpRows(const dump::RowSink& sink) const override;

  void InitBattleInfoInfos(int level, int id, int idx, int num);
  // The level's total health: 1 for level 1, else (1.145^(L - 2) + (L - 2)) x 80.
  static double GetBossHP(int level);
  // The row of a level (0: the saved current level); null unless the level is 1 to 970.
  const BattleInfo* GetMonsterBattleInfosByMatchLevel(int level) const;

  engine::OrderedMap<int, BattleInfo> m_BattleInfoInfos;
};
