#pragma once
// Number and string texts of the save JSON dialect.

#include <string>
#include <string_view>

namespace engine::json {

// A double: "NaN", "Infinity" or "-Infinity" for the values that are not finite;
// otherwise rounded to 15 significant digits, written plain (no trailing zeros)
// when the decimal exponent is from -5 exclusive to 15 exclusive and in the form
// "d.dddE+XX" (at least two exponent digits) otherwise; ".0" is added to a text
// with neither a point nor an exponent. 1500 -> "1500.0", 1e15 -> "1E+15".
void AppendDouble(std::string& out, double value);

// A float: the float's value to 7 significant digits, then written as that
// decimal number by the double rule (33.3f -> "33.3", not its binary expansion).
void AppendFloat(std::string& out, float value);

// A string between double quotes. Every UTF-16 unit above 127 becomes "\u" and
// four lower-case hex digits (a character beyond the basic plane gives its two
// surrogates), '"' and '\' are escaped with a backslash, the control characters
// with a short escape use it (\b \t \n \f \r) and every other one below 0x20 is
// "\u00xx", so that the text is always valid JSON. Bytes that are not UTF-8 are
// written as U+FFFD.
void AppendString(std::string& out, std::string_view value);

}  // namespace engine::json
