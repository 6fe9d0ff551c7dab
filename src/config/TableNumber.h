#pragma once
// Numbers of the content tables are written as texts: plain decimals ("0.01",
// "10000000000000000000") or scientific notation ("8.72E+30"), with blanks
// allowed around them ("444444444444 ").

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

// While set, hears every text ParseTableNumber reads (the table-build benchmark
// collects the texts of one build so).
inline void (*TableNumberListener)(std::string_view text) = nullptr;

// The number a table text stands for; a text that is not a number ("nan" and
// "inf" included) is a content error and throws, so a broken row cannot slip
// into a table.
inline double ParseTableNumber(std::string_view text) {
  if (TableNumberListener) TableNumberListener(text);
  const auto first = text.find_first_not_of(" \t");
  const auto last = text.find_last_not_of(" \t");
  if (first == std::string_view::npos) throw std::invalid_argument("table number is empty");
  const std::string_view digits = text.substr(first, last - first + 1);
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
    throw std::invalid_argument("not a table number: \"" + std::string(text) + "\"");
  return value;
}

// A table number that names a record by id, cut toward zero. A number beyond the
// int range (or NaN) names no record and gives the lowest int, which no table uses.
inline int TableRecordId(double number) {
  const double cut = std::trunc(number);
  const bool fits = cut >= std::numeric_limits<int>::min() && cut <= std::numeric_limits<int>::max();
  return fits ? static_cast<int>(cut) : std::numeric_limits<int>::min();
}
