#pragma once
// One equipment chest kind: 1 the common chest, 2 the rare one.

#include <string>
#include <string_view>

#include "config/TableDump.h"
#include "toolkit/TextForms.h"

class ChestInfo {
 public:
  int ID = 0;
  TextForms Name;
  // Seconds that add one chest of this kind to the stock, before the belt.
  int MaxTimer = 0;

  std::string GetName() const;
  // The refill time in effect: MaxTimer less the worn belt's seconds, whole
  // seconds cut toward zero.
  int GetMaxTimer() const;
  void InitName(std::string_view str);

  void Describe(dump::FieldWriter& w) const { w("ID", ID)("Name", Name)("MaxTimer", MaxTimer); }
};
