#pragma once
// Numbers of the content tables are written as texts: plain decimals ("0.01",
// "10000000000000000000") or scientific notation ("8.72E+30"), with blanks
// allowed around them ("444444444444 ").

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

// While set, hears every text ParseTableNumber reads (the table-build benchmark
// collects the texts of one build so). Set it before a build begins; the tables
// build on several threads, so what it calls must be safe to call from them.
inline void (*TableNumberListener)(std::string_view text) = nullptr;

// The number a table text stands for; a text that is not a number ("nan" and
// "inf" included) is a content error and throws, so a broken row cannot slip
// into a table.
inline double ParseTableNumber(std::string_view text) {
  if (TableNumberListener) TableNumberListener(text);
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::string_view digits = text;
  while (!digits.empty() && blank(digits.front())) digits.remove_prefix(1);
  while (!digits.empty() && blank(digits.back())) digits.remove_suffix(1);
  if (digits.empty()) throw std::invalid_argument("table number is empty");
  // Most texts are small whole numbers ("0", "1001"): up to 15 digits they are
  // exact as a double, read digit by digit.
  if (digits.size() <= 15) {
    std::int64_t whole = 0;
    std::size_t at = 0;
    for (; at < digits.size() && digits[at] >= '0' && digits[at] <= '9'; ++at) whole = whole * 10 + (digits[at] - '0');
    if (at == digits.size()) return static_cast<double>(whole);
  }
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
