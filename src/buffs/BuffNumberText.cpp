/*
 * Does decimal arithmetic on number texts without going through floating point. A product takes
 * both texts apart into digits and a power of ten, multiplies digit by digit and writes the result
 * in the shortest of the table's forms. Malformed or overlong input throws instead of being
 * rounded or cut.
 */
#include "buffs/BuffNumberText.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace buffs {

NumberText& NumberText::Append(std::size_t count, char c) {
  Room(count);
  std::fill_n(text_ + size_, count, c);
  size_ = static_cast<std::uint8_t>(size_ + count);
  return *this;
}

NumberText& NumberText::Append(long long number) {
  // The end of the buffer bounds the write, so a number that does not fit is reported as an error
  // and throws.
  const auto [end, error] = std::to_chars(text_ + size_, text_ + kRoom, number);
  if (error != std::errc()) TooLong();
  size_ = static_cast<std::uint8_t>(end - text_);
  return *this;
}

void NumberText::TooLong() { throw std::length_error("a number text too long"); }

NumberText WholeNumber(long long number) { return NumberText().Append(number); }

namespace {

// Number texts of the tables have a few dozen digits; a product has the digits of both.
constexpr std::size_t kMaxDigits = 128;

// A number text as its decimal digits (no point, no sign) times 10^exponent.
struct Decimal {
  char digits[kMaxDigits];
  std::size_t count = 0;
  int exponent = 0;

  std::string_view Digits() const { return {digits, count}; }
};

// "2.5E+16" becomes the digits 25 and the exponent 16 - 1 = 15. A leading sign is refused, and
// leading zeros count towards the digit limit.
Decimal ParseDecimal(std::string_view text) {
  Decimal number;
  int fractionDigits = 0;
  bool afterPoint = false;
  std::size_t at = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c >= '0' && c <= '9') {
      // Half the room for each factor, so the digits of a product always fit.
      if (number.count == kMaxDigits / 2) throw std::invalid_argument("number text with too many digits");
      number.digits[number.count++] = c;
      fractionDigits += afterPoint;
    } else if (c == '.' && !afterPoint) {
      afterPoint = true;
    } else if (c == 'E' || c == 'e') {
      number.exponent = ExponentOf(text.substr(at + 1));
      break;
    } else {
      throw std::invalid_argument("not a plain number text: \"" + std::string(text) + "\"");
    }
  }
  number.exponent -= fractionDigits;
  if (number.count == 0) throw std::invalid_argument("number text without digits");
  return number;
}

NumberText ToText(const Decimal& number) {
  std::string_view digits = number.Digits();
  const auto first = digits.find_first_not_of('0');
  // Zero has no significant digit, so its exponent is dropped.
  if (first == std::string_view::npos) return "0";
  digits.remove_prefix(first);
  int exponent = number.exponent;
  // Trailing zeros move into the exponent: 5000 becomes 5 with exponent 3. The first digit is not
  // zero by now, so the loop ends.
  while (digits.back() == '0') {
    digits.remove_suffix(1);
    ++exponent;
  }
  NumberText text;
  // Up to three trailing zeros are written out: 1000 stays "1000", while 10000 becomes "1E+4".
  if (exponent >= 0 && exponent < 4) return text.Append(digits).Append(static_cast<std::size_t>(exponent), '0');
  if (exponent >= 4) return Scientific(digits, exponent);
  // Fractions are written with a point ("1.01", "0.05").
  const auto point = static_cast<std::size_t>(-exponent);
  // For 0.05 the digits are 5 and point is 2, which puts one zero after "0."; for 1.01 the digits
  // 101 are split before the last two.
  if (point >= digits.size()) return text.Append("0.").Append(point - digits.size(), '0').Append(digits);
  return text.Append(digits.substr(0, digits.size() - point)).Append(".").Append(digits.substr(digits.size() - point));
}

}  // namespace

int ExponentOf(std::string_view text) {
  // from_chars accepts a minus sign but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  int exponent = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), exponent);
  if (error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("not an exponent: \"" + std::string(text) + "\"");
  return exponent;
}

NumberText DecimalProduct(std::string_view a, std::string_view b) {
  const Decimal x = ParseDecimal(a);
  const Decimal y = ParseDecimal(b);
  const std::size_t count = x.count + y.count;
  int sum[kMaxDigits];
  std::fill_n(sum, count, 0);
  // Long multiplication with carries left for later. 25 x 4 gives the columns 0, 8, 20; carrying
  // from the right turns them into 1, 0, 0. The first column needs no carry, as a product has no
  // more digits than its factors together.
  for (std::size_t i = x.count; i-- > 0;)
    for (std::size_t j = y.count; j-- > 0;) sum[i + j + 1] += (x.digits[i] - '0') * (y.digits[j] - '0');
  for (std::size_t i = count; i-- > 1;) {
    sum[i - 1] += sum[i] / 10;
    sum[i] %= 10;
  }
  Decimal product;
  product.exponent = x.exponent + y.exponent;
  for (std::size_t i = 0; i < count; ++i) product.digits[product.count++] = static_cast<char>('0' + sum[i]);
  return ToText(product);
}

NumberText Scientific(std::string_view mantissa, int exponent) {
  // The plus sign is fixed, so the exponent must not be negative; ToText comes here only from 4
  // up.
  return NumberText(mantissa).Append("E+").Append(exponent);
}

NumberText PercentFactor(int percent) {
  // (100 + percent) hundredths: the whole part, then the hundredths without a trailing zero.
  const int hundredths = 100 + percent;
  // Below -100 percent the text has a minus sign, which ParseDecimal refuses by throwing.
  if (hundredths < 0) return DecimalProduct(WholeNumber(hundredths), "0.01");
  NumberText text = WholeNumber(hundredths / 100);
  const int fraction = hundredths % 100;
  if (fraction == 0) return text;
  // The tens digit is written even when it is 0: 5 percent gives 105 hundredths and "1.05".
  text.Append(".").Append(1, static_cast<char>('0' + fraction / 10));
  if (fraction % 10 != 0) text.Append(1, static_cast<char>('0' + fraction % 10));
  return text;
}

}  // namespace buffs
