/*
 * Generates the challenge levels by formula and looks them up. Init takes each level's form from a
 * repeating list and its head count from MonsterCount, then splits the health from GetBossHP
 * evenly among the monsters.
 */
#include "config/MonstersBattleConfig.h"

#include <cmath>
#include <utility>

#include "core/state/UserControl.h"

namespace {

// The fighting forms in table order (the mimics never fight); level L fights entry (L - 1) mod 18.
constexpr std::pair<int, int> kFightingForms[] = {
    {2001, 0}, {2001, 1}, {2001, 2},                         //
    {2002, 0}, {2002, 1}, {2002, 2}, {2002, 3},              //
    {2003, 0}, {2003, 1}, {2003, 2},                         //
    {2004, 0}, {2004, 1}, {2004, 2},                         //
    {2005, 0}, {2005, 1},                                    //
    {2009, 0}, {2009, 1}, {2009, 2},
};
constexpr int kCycle = static_cast<int>(std::size(kFightingForms));

// 2 monsters, one more every full cycle of 18 levels up to 10, then 2 again; level 1 fights alone.
int MonsterCount(int level) {
  if (level == 1) return 1;
  // Level 19 starts the second cycle with 3 monsters, level 145 the ninth with 10, and level 163
  // is back to 2.
  return 2 + ((level - 1) / kCycle) % 9;
}

}  // namespace

void MonstersBattleConfig::Init() {
  m_BattleInfoInfos.reserve(kLevelCount);
  for (int level = 1; level <= kLevelCount; ++level) {
    // Levels count from 1 and the list from 0: level 18 takes the last entry, level 19 the first
    // again.
    const auto [id, idx] = kFightingForms[(level - 1) % kCycle];
    InitBattleInfoInfos(level, id, idx, MonsterCount(level));
  }
}

void MonstersBattleConfig::InitBattleInfoInfos(int level, int id, int idx, int num) {
  m_BattleInfoInfos.Add(level, BattleInfo{id, idx, num, GetBossHP(level) / num});
}

double MonstersBattleConfig::GetBossHP(int level) {
  if (level == 1) return 1;
  // Level 2 gives (1 + 0) x 80 = 80, level 3 gives (1.145 + 1) x 80 = 171.6.
  return (std::pow(1.145, level - 2) + (level - 2)) * 80;
}

const BattleInfo* MonstersBattleConfig::GetMonsterBattleInfosByMatchLevel(int level) const {
  // Without a loaded save the level stays 0, which has no row.
  if (level == 0 && UserControl::Instance && UserControl::Instance->SData)
    level = UserControl::Instance->SData->BattleDatas.L;
  // The row count is itself the first rejected level, so changing kLevelCount also moves the last
  // playable one.
  if (level >= static_cast<int>(m_BattleInfoInfos.size())) return nullptr;
  return m_BattleInfoInfos.Get(level);
}

void MonstersBattleConfig::DumpRows(const dump::RowSink& sink) const {
  for (const auto& [level, info] : m_BattleInfoInfos) sink(dump::ToValue(level), dump::Fields(info));
}
