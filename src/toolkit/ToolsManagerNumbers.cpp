#include "toolkit/ToolsManager.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "toolkit/TextSplit.h"

namespace {

// Up to this many whole digits a number is written out in full.
constexpr std::size_t kMaxPlainDigits = 6;

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-∞" : "∞";
}

// Fixed-point text of a finite, non-negative value. std::to_chars rounds the
// exact binary value and ignores the locale.
std::string FixedText(double magnitude, int decimals) {
  char buffer[400];  // the largest double has 309 whole digits
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

// The given decimals with ',' between groups of three whole digits: 123,456.79.
std::string GroupedDecimals(double magnitude, int decimals) {
  const std::string text = FixedText(magnitude, decimals);
  const std::size_t point = std::min(text.find('.'), text.size());
  std::string out;
  for (std::size_t i = 0; i < point; ++i) {
    if (i > 0 && (point - i) % 3 == 0) out += ',';
    out += text[i];
  }
  return out + text.substr(point);
}

// The sign goes in front of a magnitude's text, and only before a value that
// does not show as zero.
std::string SignedText(double number, const std::string& magnitudeText) {
  const bool showsNonZero = magnitudeText.find_first_of("123456789") != std::string::npos;
  return number < 0 && showsNonZero ? "-" + magnitudeText : magnitudeText;
}

// Two significant digits in exponent form, a trailing zero dropped: 1.2E+06, 1E+06.
std::string TwoSignificantExponent(double magnitude) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 1);
  const std::string text(buffer, result.ptr);  // "1.2e+06"
  const std::size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  if (mantissa.ends_with(".0")) mantissa.resize(mantissa.size() - 2);
  return mantissa + "E" + text.substr(e + 1);
}

// The leading digit group, a point, the next two digits (cut, not rounded) and
// the unit word: 123.45万, 1.23Million.
std::string UnitText(const std::string& digits, std::size_t groupSize, const std::string& unit) {
  std::size_t head = digits.size() % groupSize;
  if (head == 0) head = groupSize;
  return digits.substr(0, head) + "." + digits.substr(head, 2) + unit;
}

std::string MagnitudeText(double magnitude) {
  const std::string digits = FixedText(magnitude, 0);
  if (digits.size() <= kMaxPlainDigits) return GroupedDecimals(magnitude, 2);

  const UserControl* user = UserControl::Instance;
  if (!user || user->GetSettingsByType(SettingType::NumericalUnits) == 1) return TwoSignificantExponent(magnitude);

  const NumberSystemConfig* units = GameConfig::Instance ? GameConfig::Instance->m_NumberSystemConfig.get() : nullptr;
  const std::string unit = units ? units->GetNumberSystem(static_cast<int>(digits.size()) - 1) : std::string();
  if (unit.empty()) return TwoSignificantExponent(magnitude);  // past the last unit row
  return UnitText(digits, units->GetUnitGroupSize(), unit);
}

// Zero for a piece that is not a whole number; a whole number beyond the int
// range saturates at its end of the range, so it still ranks where its digits say.
long long WholeNumberOrZero(const std::string& piece) {
  int value = 0;
  auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  if (end != piece.data() + piece.size()) return 0;
  if (error == std::errc::result_out_of_range) return piece.starts_with('-') ? INT_MIN : INT_MAX;
  return error == std::errc() ? value : 0;
}

std::string Padded(long long value) { return value >= 0 && value <= 9 ? "0" + std::to_string(value) : std::to_string(value); }

}  // namespace

std::string ToolsManager::NumFormat2(double number) {
  if (!std::isfinite(number)) return NonFiniteText(number);
  // The digits are grouped and cut on the magnitude.
  return SignedText(number, MagnitudeText(std::fabs(number)));
}

std::string ToolsManager::NumberText(double number, int decimals) {
  if (!std::isfinite(number)) return NonFiniteText(number);
  return SignedText(number, GroupedDecimals(std::fabs(number), std::max(decimals, 0)));
}

std::string ToolsManager::NumFormat(double number, bool /*flag*/) {
  const std::string text = NumFormat2(number);
  // Only a plain two-decimal text loses its ".00"; unit texts like 100.00万 stay whole.
  const std::vector<std::string> pieces = toolkit::SplitText(text, '.');
  return pieces.size() >= 2 && pieces[1] == "00" ? pieces[0] : text;
}

std::string ToolsManager::SecondToHour2(double seconds) {
  if (!std::isfinite(seconds)) return NonFiniteText(seconds);
  const long long s = static_cast<long long>(std::clamp(std::floor(seconds), -9.0e18, 9.0e18));
  long long secs = s, minutes = 0, hours = 0, days = 0;
  // Each larger unit starts one step late: 60 s reads "60", 3600 s "60:00" and
  // 86400 s "24:00:00".
  if (s > 60) {
    minutes = s / 60;
    secs = s % 60;
  }
  if (s >= 3660) {
    hours = s / 3600;
    minutes = s / 60 % 60;
  }
  if (s >= 90000) {
    days = s / 86400;
    hours = s / 3600 % 24;
  }
  // Days are checked first so that whole days (172800 s) keep their day form.
  if (days == 0 && hours == 0 && minutes == 0) return std::to_string(secs);
  const std::string ss = Padded(secs), mm = Padded(minutes), hh = Padded(hours);
  if (days == 0) return hours == 0 ? mm + ":" + ss : hh + ":" + mm + ":" + ss;
  const std::string d = std::to_string(days);
  if (ss == "00") return d + ":" + hh + ":" + mm;
  if (mm == "00") return d + ":" + hh;
  return d + ":" + hh + ":" + mm + ":" + ss;
}

int ToolsManager::GetStringToNum(std::string_view version) {
  static constexpr long long kWeights[] = {100000, 1000, 10};
  const std::vector<std::string> pieces = toolkit::SplitText(version, '.');
  long long number = 0;
  for (std::size_t i = 0; i < std::size(kWeights) && i < pieces.size(); ++i)
    number += kWeights[i] * WholeNumberOrZero(pieces[i]);
  // Absurdly large pieces saturate instead of overflowing.
  return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}
