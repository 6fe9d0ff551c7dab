#include "config/TextConfigFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "toolkit/TextForms.h"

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

using Args = std::span<const std::string_view>;

// The room on the stack for a filled text; longer ones are measured first.
constexpr std::size_t kStackRoom = 1024;

// The argument a placeholder at text[at] names, or null where text[at] starts no
// placeholder with an argument.
const std::string_view* PlaceholderAt(std::string_view text, std::size_t at, Args args) {
  if (at + 2 >= text.size() || text[at + 2] != '}' || text[at + 1] < '0' || text[at + 1] > '9') return nullptr;
  const auto index = static_cast<std::size_t>(text[at + 1] - '0');
  return index < args.size() ? &args[index] : nullptr;
}

// Calls piece with each run of text and each argument in the order they fill it;
// without arguments the text is one run.
template <class Piece>
void ForEachPiece(std::string_view text, Args args, Piece&& piece) {
  std::size_t copied = 0;
  if (!args.empty())
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
      const std::string_view* arg = PlaceholderAt(text, at, args);
      if (!arg) continue;
      piece(text.substr(copied, at - copied));
      piece(*arg);
      copied = at + 3;
      at += 2;
    }
  piece(text.substr(copied));
}

std::size_t SizeOf(std::string_view text, Args args) {
  std::size_t size = 0;
  ForEachPiece(text, args, [&](std::string_view piece) { size += piece.size(); });
  return size;
}

// Writes the filled text at out, up to end; returns the end of what it wrote, or
// null when the text does not fit.
char* FillTo(char* out, const char* end, std::string_view text, Args args) {
  ForEachPiece(text, args, [&](std::string_view piece) {
    if (!out || piece.empty()) return;
    if (piece.size() > static_cast<std::size_t>(end - out)) {
      out = nullptr;
      return;
    }
    std::memcpy(out, piece.data(), piece.size());
    out += piece.size();
  });
  return out;
}

Args ArgsOf(std::initializer_list<std::string_view> args) { return {args.begin(), args.size()}; }
Args ArgsOf(const FilledForm& form) { return {form.args.data(), form.argCount}; }

}  // namespace

std::string Fill(std::string_view text, std::initializer_list<std::string_view> args) {
  // Written on the stack first, so that the template is read once and the text
  // is allocated once; a text too long for that is measured first.
  char buffer[kStackRoom];
  if (const char* end = FillTo(buffer, buffer + sizeof buffer, text, ArgsOf(args))) return std::string(buffer, static_cast<std::size_t>(end - buffer));
  std::string out(SizeOf(text, ArgsOf(args)), '\0');
  FillTo(out.data(), out.data() + out.size(), text, ArgsOf(args));
  return out;
}

void FillInto(std::string& out, std::string_view text, std::initializer_list<std::string_view> args) {
  const std::size_t at = out.size();
  out.resize(at + SizeOf(text, ArgsOf(args)));
  FillTo(out.data() + at, out.data() + out.size(), text, ArgsOf(args));
}

std::size_t FilledSize(std::string_view text, std::initializer_list<std::string_view> args) {
  return SizeOf(text, ArgsOf(args));
}

std::string JoinFilled(std::span<const FilledForm> forms) {
  const auto writeTo = [&](char* out, const char* end) {
    for (std::size_t i = 0; out && i < forms.size(); ++i) {
      if (i > 0) {
        if (out == end) return static_cast<char*>(nullptr);
        *out++ = TextForms::kSeparator;
      }
      out = FillTo(out, end, forms[i].text, ArgsOf(forms[i]));
    }
    return out;
  };
  // As in Fill, on the stack first.
  char buffer[kStackRoom];
  if (const char* end = writeTo(buffer, buffer + sizeof buffer)) return std::string(buffer, static_cast<std::size_t>(end - buffer));
  std::size_t size = forms.empty() ? 0 : forms.size() - 1;
  for (const FilledForm& form : forms) size += SizeOf(form.text, ArgsOf(form));
  std::string joined(size, '\0');
  writeTo(joined.data(), joined.data() + size);
  return joined;
}

std::string GeneralNumber(double value) { return General(value, 15); }

std::string GeneralNumber(float value) { return General(value, 7); }

}  // namespace textformat
