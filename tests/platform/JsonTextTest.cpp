// Number and string texts of the save JSON dialect.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/json/JsonText.h"

namespace {

// The Append functions add to the end of a string, so each helper starts from an empty one to get
// the value's text alone.
std::string DoubleText(double value) {
  std::string text;
  engine::json::AppendDouble(text, value);
  return text;
}

std::string FloatText(float value) {
  std::string text;
  engine::json::AppendFloat(text, value);
  return text;
}

std::string StringText(std::string_view value) {
  std::string text;
  engine::json::AppendString(text, value);
  return text;
}

struct DoubleCase {
  double value;
  const char* text;
};

TEST(JsonText, DoublesHaveFifteenDigitsAndAPointOrExponent) {
  // Fifteen significant digits are kept, so 0.1 + 0.2 loses its stray last digits and gives 0.3.
  // Whole numbers gain ".0" to stay real when read back. The exponent form starts at 1E+15 and,
  // for small values, below 0.0001, with at least two exponent digits.
  const DoubleCase cases[] = {
      {1500, "1500.0"},
      {0.25, "0.25"},
      {1.0 / 3.0, "0.333333333333333"},
      {1e15, "1E+15"},
      {0.00001, "1E-05"},
      {0.0001, "0.0001"},
      {123456789012345678.0, "1.23456789012346E+17"},
      {999999999999999.0, "999999999999999.0"},
      // Rounding to 15 digits carries into the next power of ten: then it is 10^15.
      {999999999999999.6, "1E+15"},
      {2500.5, "2500.5"},
      {0, "0.0"},
      {-0.0, "-0.0"},
      {-1234.5, "-1234.5"},
      {1e300, "1E+300"},
      {-2.5e-7, "-2.5E-07"},
      {100, "100.0"},
      {0.1 + 0.2, "0.3"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const DoubleCase& c : cases) EXPECT_EQ(DoubleText(c.value), c.text) << c.text;
}

TEST(JsonText, FloatsGoThroughTheirSevenDigitDecimal) {
  EXPECT_EQ(FloatText(100.0f), "100.0");
  // As a double this float is about 33.2999992370605; rounding to seven digits first brings back
  // 33.3.
  EXPECT_EQ(FloatText(33.3f), "33.3");
  EXPECT_EQ(FloatText(0.1f), "0.1");
  EXPECT_EQ(FloatText(16777216.0f), "16777220.0");  // seven digits, not the float's own
  // The nearest float is 1234567.875, which rounds to 1234568 at seven digits.
  EXPECT_EQ(FloatText(1234567.9f), "1234568.0");
  EXPECT_EQ(FloatText(std::numeric_limits<float>::infinity()), "Infinity");
}

TEST(JsonText, StringsEscapeQuotesControlsAndEveryUnitAbove127) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain text", "\"plain text\""},
      {"\"quoted\" \\ back", "\"\\\"quoted\\\" \\\\ back\""},
      {"\xC3\xA9", "\"\\u00e9\""},                   // é
      {"\xE2\x82\xAC", "\"\\u20ac\""},               // €
      {"\xF0\x9F\x98\x80", "\"\\ud83d\\ude00\""},    // outside the basic plane: two units
      {"\b\t\n\f\r", "\"\\b\\t\\n\\f\\r\""},
      {std::string("a\0b", 3), "\"a\\u0000b\""},
      {"\a\x1b\x1f", "\"\\u0007\\u001b\\u001f\""},
      {"\x7f/", "\"\x7f/\""},
      {"bad \xFF byte", "\"bad \\ufffd byte\""},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(StringText(value), text) << text;
}

}  // namespace
