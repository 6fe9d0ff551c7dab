#pragma once
#include "config/TableDump.h"

// The range an item's value is drawn from. The bounds are single-precision, and
// one shipped range has its Min above its Max; the draw takes the span between them.
struct EquipmentAttribute {
  float Min = 0;
  float Max = 0;

  void Describe(dump::FieldWriter& w) const { w("Min", Min)("Max", Max); }
};
