#pragma once
// Exact arithmetic on the number texts of the buff rows. A price or threshold
// that a row family derives by rule ("20 x the threshold") is computed on the
// decimal digits, so it parses to the double nearest its true value, exactly as
// the same number written out would.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace buffs {

// A number text held in place, so that a row's numbers are never heap texts: a
// number of the tables, or one a rule wrote. Any number text of the tables fits;
// a longer text is a content error and throws.
class NumberText {
 public:
  static constexpr std::size_t kRoom = 63;

  NumberText() = default;
  NumberText(const char* text) : NumberText(std::string_view(text)) {}
  NumberText(const std::string& text) : NumberText(std::string_view(text)) {}
  NumberText(std::string_view text) { Append(text); }

  NumberText& Append(std::string_view piece) {
    Room(piece.size());
    piece.copy(text_ + size_, piece.size());
    size_ = static_cast<std::uint8_t>(size_ + piece.size());
    return *this;
  }
  NumberText& Append(std::size_t count, char c);
  // The number in decimal digits.
  NumberText& Append(long long number);

  operator std::string_view() const { return {text_, size_}; }
  std::string_view view() const { return *this; }
  friend bool operator==(const NumberText& a, const NumberText& b) { return a.view() == b.view(); }

 private:
  void Room(std::size_t count) const {
    if (count > kRoom - size_) TooLong();
  }
  [[noreturn]] static void TooLong();

  char text_[kRoom];
  std::uint8_t size_ = 0;
};

// A whole number in decimal digits ("1001").
NumberText WholeNumber(long long number);

// The exact product of two number texts ("50", "0.1", "2.5E+16", "1.5625E+42"),
// as a number text: small whole numbers written out ("1000"), larger ones as
// their significant digits and an exponent ("5E+17", "31E+17"), fractions with a
// point ("1.01").
NumberText DecimalProduct(std::string_view a, std::string_view b);

// The exponent of a scientific number text, the part after its "E" ("+46", "-2").
int ExponentOf(std::string_view text);

// "<mantissa>E+<exponent>", the scientific form of the tables ("2.5E+16").
NumberText Scientific(std::string_view mantissa, int exponent);

// The effect value that raises an output by `percent`: "1.01" for 1, "1.1" for
// 10, "2" for 100.
NumberText PercentFactor(int percent);

}  // namespace buffs
