#include "config/TextConfigFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace textformat {

namespace {

template <class T>
std::string General(T value, int precision) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
  std::string text(buffer, result.ptr);
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

}  // namespace

std::string Fill(std::string_view text, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '0' && text[i + 1] <= '9') {
      auto index = static_cast<std::size_t>(text[i + 1] - '0');
      if (index < args.size()) {
        out += args.begin()[index];
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string GeneralNumber(double value) { return General(value, 15); }

std::string GeneralNumber(float value) { return General(value, 7); }

}  // namespace textformat
