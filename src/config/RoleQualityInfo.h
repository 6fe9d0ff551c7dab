#pragma once
#include "config/TableDump.h"

// One hero quality level.
struct RoleQualityInfo {
  int QL = 0;
  // Percent of mine output that reaching this level adds.
  int Pro = 0;
  // Percent of mine output a hero at this level gives: the running sum of Pro.
  int SumPro = 0;

  void Describe(dump::FieldWriter& w) const { w("QL", QL)("Pro", Pro)("SumPro", SumPro); }
};
