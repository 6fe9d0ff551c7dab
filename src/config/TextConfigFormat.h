#pragma once
// The two rules of filling a text template: placeholders {0} to {2} are replaced in
// one pass (an inserted text is never read again as a template), and numbers are
// written in the general form.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace textformat {

// Replaces each {n} by args[n]; a placeholder without an argument stays as it is.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> args);
// The same, written at the end of out.
void FillInto(std::string& out, std::string_view text, std::initializer_list<std::string_view> args);
// The size of the text Fill makes.
std::size_t FilledSize(std::string_view text, std::initializer_list<std::string_view> args);

// One form of a text whose forms are filled and joined: a template and its
// arguments (none: the template is taken as it stands).
struct FilledForm {
  std::string_view text;
  std::array<std::string_view, 3> args = {};
  std::size_t argCount = 0;
};
// The forms filled and joined by '`', measured first and written in one
// allocation.
std::string JoinFilled(std::span<const FilledForm> forms);

// A double in the general form with up to 15 significant digits, a point as the
// decimal separator and no grouping: 100, 1.5, 0.1, 0.0001, 1E-05,
// 123456789012345, 1E+15. Scientific form is used when the exponent is below -4
// or at least 15, with an exponent of at least two digits; -0 is written 0, and
// the non-numbers NaN, Infinity and -Infinity.
std::string GeneralNumber(double value);
// The same for a float, with up to 7 significant digits.
std::string GeneralNumber(float value);

}  // namespace textformat
