#pragma once
// Exact arithmetic on the number texts of the buff rows. A price or threshold
// that a row family derives by rule ("20 x the threshold") is computed on the
// decimal digits, so it parses to the double nearest its true value, exactly as
// the same number written out would.

#include <string>
#include <string_view>

namespace buffs {

// The exact product of two number texts ("50", "0.1", "2.5E+16", "1.5625E+42"),
// as a number text: small whole numbers written out ("1000"), larger ones as
// their significant digits and an exponent ("5E+17", "31E+17"), fractions with a
// point ("1.01").
std::string DecimalProduct(std::string_view a, std::string_view b);

// The exponent of a scientific number text, the part after its "E" ("+46", "-2").
int ExponentOf(std::string_view text);

// "<mantissa>E+<exponent>", the scientific form of the tables ("2.5E+16").
std::string Scientific(std::string_view mantissa, int exponent);

// The effect value that raises an output by `percent`: "1.01" for 1, "1.1" for
// 10, "2" for 100.
std::string PercentFactor(int percent);

}  // namespace buffs
