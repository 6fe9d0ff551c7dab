#pragma once
// Unit words of big numbers: row i names the unit of a whole number of i + 1
// digits, in the forms Simplified Chinese, Traditional Chinese, English.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "config/TableDump.h"

class NumberSystemConfig : public ConfigTable {
 public:
  void Init() override;
  std::string_view TableName() const override { return "NumberSystemConfig"; }
  void DumpRows(const dump::RowSink& sink) const override;

  void InitNumberSystem(std::string cn, std::string tw, std::string en);

  // The unit word for idx + 1 digits in the current language; empty outside the table.
  std::string GetNumberSystem(int idx) const;
  // Digits per unit step of the form the current language shows: the Chinese
  // units step every four digits, the English ones every three.
  std::size_t GetUnitGroupSize() const;

  std::vector<std::vector<std::string>> m_NumberSystem;
};
