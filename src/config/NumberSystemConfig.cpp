/*
 * Builds a table of unit words ordered by digit count and answers which word fits a number of a
 * given length in the current language. Init derives a Chinese and an English unit index from each
 * count and appends one row, so row order is the lookup key. GetUnitGroupSize follows the same
 * language choice, which keeps the digit grouping in step with the word shown.
 */
#include "config/NumberSystemConfig.h"

#include <array>
#include <utility>

#include "toolkit/ToolsManager.h"

namespace {

// 101 digits is 10^100, which lands on the last entry of both unit tables: 100 / 4 - 1 = 24 and
// 100 / 3 - 2 = 31. From 103 digits on, the English index would run past its table.
constexpr int kRowCount = 101;
// Numbers with fewer digits are written out in full and never ask for a unit.
constexpr int kFirstUnitDigits = 7;
// Each row holds the forms Simplified Chinese, Traditional Chinese, English.
constexpr std::size_t kFormsPerRow = 3;
constexpr std::size_t kEnglishForm = 2;

// Entry k names 10^(4(k + 1)): the unit of 4k + 5 to 4k + 8 digits.
constexpr std::array<std::pair<const char*, const char*>, 25> kChineseUnits = {{
    {"万", "萬"},
    {"亿", "億"},
    {"兆", "兆"},
    {"京", "京"},
    {"垓", "垓"},
    {"秭", "秭"},
    {"穰", "穰"},
    {"沟", "溝"},
    {"涧", "澗"},
    {"正", "正"},
    {"载", "載"},
    {"极", "極"},
    {"恒河沙", "恒河沙"},
    {"阿僧祇", "阿僧祇"},
    {"那由他", "那由他"},
    {"不可思议", "不可思議"},
    {"无量", "無量"},
    {"大数", "大數"},
    {"全仕祥", "全仕祥"},
    {"万全仕祥", "萬全仕祥"},
    {"亿全仕祥", "億全仕祥"},
    {"兆全仕祥", "兆全仕祥"},
    {"京全仕祥", "京全仕祥"},
    {"垓全仕祥", "垓全仕祥"},
    {"古戈尔", "古戈爾"},
}};

// Entry k names 10^(3(k + 2)): the unit of 3k + 7 to 3k + 9 digits.
constexpr std::array<const char*, 32> kEnglishUnits = {
    "Million",          "Billion",           "Trillion",
    "Quadrillion",      "Quintillion",       "Sextillion",
    "Septillion",       "Octillion",         "Nonillion",
    "Decillion",        "Undecillion",       "Duodecillion",
    "Tredecillion",     "Quattuordecillion", "Quindecillion",
    "Sexdecillion",     "Septendecillion",   "Octodecillion",
    "Novemdecillion",   "Vigintillion",      "Unvigintillion",
    "Duovigintillion",  "Tresvigintillion",  "Quattorvigintillion",
    "Quinvigintillion", "Sesvigintillion",   "Septenvigintillion",
    "Octovigintillion", "Novemvigintillion", "Trigintillion",
    "Untrigintillion",  "Duotrigintillion",
};

}  // namespace

void NumberSystemConfig::Init() {
  for (int digits = 1; digits <= kRowCount; ++digits) {
    // Below 7 digits the English index is negative, for example 5 / 3 - 2 = -1 at 6 digits, so
    // these counts must skip the lookups. They still add a row to keep row i at i + 1 digits.
    if (digits < kFirstUnitDigits) {
      InitNumberSystem("x", "x", "x");
      continue;
    }
    // Integer division groups the counts: 9 digits give 8 / 4 - 1 = 1, 亿, here and 8 / 3 - 2 = 0,
    // Million, below.
    const auto& [cn, tw] = kChineseUnits[static_cast<std::size_t>((digits - 1) / 4 - 1)];
    InitNumberSystem(cn, tw, kEnglishUnits[static_cast<std::size_t>((digits - 1) / 3 - 2)]);
  }
}

void NumberSystemConfig::InitNumberSystem(std::string cn, std::string tw, std::string en) {
  m_NumberSystem.push_back({std::move(cn), std::move(tw), std::move(en)});
}

std::string NumberSystemConfig::GetNumberSystem(int idx) const {
  if (idx < 0 || static_cast<std::size_t>(idx) >= m_NumberSystem.size()) return {};
  return ToolsManager::GetTextLanguage(m_NumberSystem[static_cast<std::size_t>(idx)]);
}

std::size_t NumberSystemConfig::GetUnitGroupSize() const {
  return ToolsManager::GetLanguageIndex(kFormsPerRow) == kEnglishForm ? 3 : 4;
}

void NumberSystemConfig::DumpRows(const dump::RowSink& sink) const {
  for (std::size_t i = 0; i < m_NumberSystem.size(); ++i) {
    dump::FieldWriter w;
    w("cn", m_NumberSystem[i][0])("tw", m_NumberSystem[i][1])("en", m_NumberSystem[i][2]);
    sink(dump::ToValue(i), w.fields);
  }
}
