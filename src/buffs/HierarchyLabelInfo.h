#pragma once
// One tier label: the badge a mine's tier buff shows once the magic book has
// lifted its tier.

#include <string>
#include <string_view>
#include <vector>

#include "config/TableDump.h"
#include "toolkit/TextForms.h"

class HierarchyLabelInfo {
 public:
  void InitName(std::string_view text);
  void InitDesc(std::string_view text);

  std::string GetName() const;
  // The description with {0} replaced by value in its shortest form ("2", "1.5").
  std::string GetDesc(double value) const;

  void Describe(dump::FieldWriter& w) const { w("Name", Name)("Desc", Desc)("Color", Color); }

  TextForms Name;
  TextForms Desc;
  // Red, green, blue, alpha on a 0 to 255 scale.
  std::vector<float> Color;
};
