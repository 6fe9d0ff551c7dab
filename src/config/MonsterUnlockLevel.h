#pragma once
#include "config/TableDump.h"

// One form level of the monster collection (levels 1 to 100).
struct MonsterUnlockLevel {
  // Bonus in percent on the card-fragment drop chance of a form at this level.
  int Pro = 0;
  // Magic coins to reach this level from the one below.
  double Coin = 0;

  void Describe(dump::FieldWriter& w) const { w("Pro", Pro)("Coin", Coin); }
};
