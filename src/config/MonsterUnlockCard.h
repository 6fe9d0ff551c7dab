#pragma once
#include "config/TableDump.h"
#include "platform/base/OrderedMap.h"

// One card level of the monster collection (levels 1 to 120).
struct MonsterUnlockCard {
  // Experience bonus in percent of an experience card at this level.
  int ExpPro = 0;
  // Gold bonus in percent of a gold card at this level.
  int CoinPro = 0;
  // Fragments to reach this level from the one below, by species id (the mimic has none).
  engine::OrderedMap<int, int> MonsterCardNum;

  // ExpPro for the experience-card flag, CoinPro for any other flag.
  int GetPro(int flag) const;

  void Describe(dump::FieldWriter& w) const { w("ExpPro", ExpPro)("CoinPro", CoinPro)("MonsterCardNum", MonsterCardNum); }
};
