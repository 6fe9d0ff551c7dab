/*
 * Helpers for writing families of buff rows: one hands a finished row to the config, the others
 * derive the texts and numbers that vary from row to row. Steps are counted from 1, so step 1
 * gives the starting value itself.
 */
#include "buffs/BuffRow.h"

#include <stdexcept>

void AddBuffRow(BuffsConfig& config, const BuffRow& row) {
  // Unpacks exactly three effects and three conditions, and passes them on in slot order.
  const auto& [e1, e2, e3] = row.effects;
  const auto& [c1, c2, c3] = row.conditions;
  config.InitBuffs(row.id, row.type, row.name, e1.kind, e1.target, e1.value, e2.kind, e2.target, e2.value, e3.kind,
                   e3.target, e3.value, c1.kind, c1.primaryID, c1.primaryVal, c2.kind, c2.primaryID, c2.primaryVal,
                   c3.kind, c3.primaryID, c3.primaryVal, row.desc, row.price, 0, 0);
}

BuffConditionSlot OwnedByFeature(std::string_view primaryID, std::string_view primaryVal) {
  return {UnlockType::UnlockedFunction, std::string(primaryID), std::string(primaryVal)};
}

std::string FactorText(int percent) {
  const int hundredths = 100 + percent;
  // -100 percent is the lowest allowed and gives "0".
  if (hundredths < 0) throw std::logic_error("a factor below 0");
  std::string text = std::to_string(hundredths / 100);
  const int fraction = hundredths % 100;
  if (fraction == 0) return text;
  text += '.';
  text += static_cast<char>('0' + fraction / 10);
  if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  return text;
}

std::string PowerOfTenStep(std::string_view first, int exponentStep, int k) {
  const auto e = first.find("E+");
  if (e == std::string_view::npos) throw std::logic_error("a ladder start without an exponent");
  // From "2.5E+16" with a step of 3, k = 3 gives 16 + 3 x 2 = 22, so "2.5E+22"; the mantissa text
  // is kept as it stands.
  const int exponent = std::stoi(std::string(first.substr(e + 2))) + exponentStep * (k - 1);
  return std::string(first.substr(0, e)) + "E+" + std::to_string(exponent);
}

std::string WholeNumberStep(long long first, long long ratio, int k) {
  long long value = first;
  // 50 with ratio 10 gives 5000 at k = 3. The result must fit a long long.
  for (int step = 1; step < k; ++step) value *= ratio;
  return std::to_string(value);
}

int EachOrPerRow(const std::vector<int>& values, std::size_t rows, std::size_t i) {
  // A single value serves every row, and i is not looked at.
  if (values.size() == 1) return values.front();
  if (values.size() != rows) throw std::logic_error("a list needs one value, or one per row");
  return values.at(i);
}

std::string MinesMoreEfficientDesc(int percent, bool japanese) {
  const std::string n = std::to_string(percent);
  // The language forms are joined by backticks in a fixed order, with Japanese last, so it can be
  // left off without shifting the others.
  std::string desc = "矿山产出收益加成" + n + "%`礦山產出收益加成" + n + "%`Mines are " + n + "% more efficient.";
  if (japanese) desc += "`鉱山産出+" + n + "%";
  return desc;
}
