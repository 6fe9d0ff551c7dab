/*
 * Turns doubles, floats and strings into the texts of the save JSON, appended to the caller's
 * string. Finite numbers take two steps: ToDecimal rounds to a fixed count of significant digits
 * and separates them from the exponent, then AppendDecimal lays them out plain or with an
 * exponent. Floats are cut to 7 digits first and then follow the double path. Strings are copied
 * in runs of plain ASCII with escapes between them, so the output is pure ASCII.
 */
#include "platform/json/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/base/Utf8.h"

namespace engine::json {

namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

// The value rounded to `digits` significant digits: its digits without trailing
// zeros (at least one) and the decimal exponent of the first digit.
struct Decimal {
  bool negative = false;
  char digits[32] = {};
  int count = 0;
  int exponent = 0;
};

// to_chars gives a fixed shape here, "1.50000000000000e+03" for 1500, which becomes the digits
// "15" with exponent 3. Zero keeps one digit and exponent 0. The value must be finite, since "inf"
// and "nan" have neither digits nor exponent.
Decimal ToDecimal(double value, int digits) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, digits - 1);
  const char* p = text;
  Decimal decimal;
  if (*p == '-') decimal.negative = true, ++p;
  for (; p < result.ptr && *p != 'e'; ++p)
    if (*p != '.') decimal.digits[decimal.count++] = *p;
  // from_chars accepts a leading '-' but not a '+', so the plus sign is stepped over.
  std::from_chars(p + 1 + (p[1] == '+'), result.ptr, decimal.exponent);
  while (decimal.count > 1 && decimal.digits[decimal.count - 1] == '0') --decimal.count;
  return decimal;
}

void AppendExponent(std::string& out, int exponent) {
  out += 'E';
  out += exponent < 0 ? '-' : '+';
  const int size = std::abs(exponent);
  if (size < 10) out += '0';
  char text[8];
  out.append(text, std::to_chars(text, text + sizeof text, size).ptr);
}

void AppendDecimal(std::string& out, const Decimal& d) {
  if (d.negative) out += '-';
  const std::string_view digits(d.digits, static_cast<std::size_t>(d.count));
  if (d.exponent <= -5 || d.exponent >= kDoubleDigits) {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out.append(digits.substr(1));
    }
    AppendExponent(out, d.exponent);
    return;
  }
  if (d.exponent < 0) {
    out += "0.";
    // 0.0015 is "15" with exponent -3: two zeros follow the point, then the digits.
    out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    out.append(digits);
    return;
  }
  // 1500 is "15" with exponent 3, so whole is 4 and two zeros are added; 12.5 is "125" with
  // exponent 1, so the point falls after two digits.
  const std::size_t whole = static_cast<std::size_t>(d.exponent) + 1;
  if (digits.size() <= whole) {
    out.append(digits);
    out.append(whole - digits.size(), '0');
    out += ".0";
    return;
  }
  out.append(digits.substr(0, whole));
  out += '.';
  out.append(digits.substr(whole));
}

bool AppendNonFinite(std::string& out, double value) {
  if (std::isnan(value)) {
    out += "NaN";
    return true;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-Infinity" : "Infinity";
    return true;
  }
  return false;
}

constexpr char kHex[] = "0123456789abcdef";

void AppendUnitEscape(std::string& out, char16_t unit) {
  const char escape[6] = {'\\', 'u', kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF], kHex[unit & 0xF]};
  out.append(escape, sizeof escape);
}

// The short escape of an ASCII character, or 0 when it is written as it is
// (printable) or as \u00xx (the other control characters).
char ShortEscape(unsigned char c) {
  switch (c) {
    case '"': return '"';
    case '\\': return '\\';
    case '\b': return 'b';
    case '\t': return 't';
    case '\n': return 'n';
    case '\f': return 'f';
    case '\r': return 'r';
    default: return 0;
  }
}

// 0x7F counts as plain and is copied unchanged.
bool Plain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

}  // namespace

void AppendDouble(std::string& out, double value) {
  if (AppendNonFinite(out, value)) return;
  AppendDecimal(out, ToDecimal(value, kDoubleDigits));
}

void AppendFloat(std::string& out, float value) {
  if (AppendNonFinite(out, value)) return;
  // The float's 7-digit decimal value, as a double, then the double rule.
  char text[32];
  // 33.3f widened directly would print as 33.2999992370605; going through "3.330000e+01" gives the
  // double nearest to 33.3 instead.
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, kFloatDigits - 1);
  double decimal = 0;
  std::from_chars(text, written.ptr, decimal);
  AppendDouble(out, decimal);
}

void AppendString(std::string& out, std::string_view value) {
  out += '"';
  std::size_t pos = 0;
  while (pos < value.size()) {
    std::size_t run = pos;
    while (run < value.size() && Plain(static_cast<unsigned char>(value[run]))) ++run;
    out.append(value.substr(pos, run - pos));
    if (run == value.size()) break;
    const unsigned char c = static_cast<unsigned char>(value[run]);
    if (c >= 0x80) {
      const Utf8Char character = DecodeUtf8(value, run);
      Utf16Units(character.code, [&](char16_t unit) { AppendUnitEscape(out, unit); });
      // A character may span several bytes, so the loop resumes after the length the decoder
      // reports.
      pos = run + character.length;
      continue;
    }
    if (const char escape = ShortEscape(c)) {
      out += '\\';
      out += escape;
    } else {
      AppendUnitEscape(out, c);
    }
    pos = run + 1;
  }
  out += '"';
}

}  // namespace engine::json
