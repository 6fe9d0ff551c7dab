#include "buffs/BuffNumberText.h"

#include <stdexcept>
#include <vector>

namespace buffs {

namespace {

// A number text as its decimal digits (no point, no sign) times 10^exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal ParseDecimal(std::string_view text) {
  Decimal number;
  const auto e = text.find_first_of("Ee");
  const std::string_view mantissa = text.substr(0, e);
  if (e != std::string_view::npos) number.exponent = std::stoi(std::string(text.substr(e + 1)));
  for (char c : mantissa) {
    if (c == '.') {
      number.exponent -= static_cast<int>(mantissa.size() - mantissa.find('.') - 1);
    } else if (c >= '0' && c <= '9') {
      number.digits.push_back(c);
    } else {
      throw std::invalid_argument("not a plain number text: \"" + std::string(text) + "\"");
    }
  }
  if (number.digits.empty()) throw std::invalid_argument("number text without digits");
  return number;
}

std::string ToText(Decimal number) {
  const auto first = number.digits.find_first_not_of('0');
  if (first == std::string::npos) return "0";
  number.digits.erase(0, first);
  while (number.digits.back() == '0') {
    number.digits.pop_back();
    ++number.exponent;
  }
  if (number.exponent >= 0 && number.exponent < 4) return number.digits + std::string(number.exponent, '0');
  if (number.exponent >= 4) return Scientific(number.digits, number.exponent);
  // Fractions are written with a point ("1.01", "0.05").
  const auto point = static_cast<std::size_t>(-number.exponent);
  if (point >= number.digits.size()) return "0." + std::string(point - number.digits.size(), '0') + number.digits;
  return number.digits.substr(0, number.digits.size() - point) + "." + number.digits.substr(number.digits.size() - point);
}

}  // namespace

std::string DecimalProduct(std::string_view a, std::string_view b) {
  const Decimal x = ParseDecimal(a);
  const Decimal y = ParseDecimal(b);
  std::vector<int> sum(x.digits.size() + y.digits.size(), 0);
  for (std::size_t i = x.digits.size(); i-- > 0;)
    for (std::size_t j = y.digits.size(); j-- > 0;) sum[i + j + 1] += (x.digits[i] - '0') * (y.digits[j] - '0');
  for (std::size_t i = sum.size(); i-- > 1;) {
    sum[i - 1] += sum[i] / 10;
    sum[i] %= 10;
  }
  Decimal product;
  product.exponent = x.exponent + y.exponent;
  for (int d : sum) product.digits.push_back(static_cast<char>('0' + d));
  return ToText(product);
}

std::string Scientific(std::string_view mantissa, int exponent) {
  return std::string(mantissa) + "E+" + std::to_string(exponent);
}

std::string PercentFactor(int percent) { return DecimalProduct(std::to_string(100 + percent), "0.01"); }

}  // namespace buffs
