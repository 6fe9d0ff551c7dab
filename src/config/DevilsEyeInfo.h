#pragma once
// One reward of the golden coin that floats over the field, with its weight.

#include <string>
#include <string_view>

#include "config/DevilsEyeType.h"
#include "config/TableDump.h"
#include "platform/engine/Resources.h"
#include "toolkit/TextForms.h"

class DevilsEyeInfo {
 public:
  int ID = 0;
  DevilsEyeType Type = DevilsEyeType::CoinSum;
  TextForms Name;
  TextForms Desc;
  // The row's weight in the reward draw.
  int Pro = 0;
  // The percent of the spendable gold or the seconds of production, by Type.
  int Value1 = 0;
  // Never loaded: the reward dialog takes its icon elsewhere.
  const engine::Sprite* Icon = nullptr;

  std::string GetName() const;
  std::string GetDesc() const;
  void InitName(std::string_view str);
  void InitDesc(std::string_view str);

  void Describe(dump::FieldWriter& w) const {
    w("ID", ID)("Type", Type)("Name", Name)("Desc", Desc)("Pro", Pro)("Value1", Value1)("Icon", Icon);
  }
};
