#pragma once
#include "config/TableDump.h"

// One challenge level: which monster form fights, how many, and each one's health.
struct BattleInfo {
  int ID = 0;   // species id
  int Idx = 0;  // form index within the species
  int Num = 0;  // monsters, 1 to 10
  // Health of each monster: the level's boss HP shared among them, not rounded.
  double HP = 0;

  void Describe(dump::FieldWriter& w) const { w("ID", ID)("Idx", Idx)("Num", Num)("HP", HP); }
};
