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

// The argument a placeholder at text[at] names, or null where text[at] starts no
// placeholder with an argument.
const std::string_view* PlaceholderAt(std::string_view text, std::size_t at,
                                      std::initializer_list<std::string_view> args) {
  if (at + 2 >= text.size() || text[at + 2] != '}' || text[at + 1] < '0' || text[at + 1] > '9') return nullptr;
  const auto index = static_cast<std::size_t>(text[at + 1] - '0');
  return index < args.size() ? args.begin() + index : nullptr;
}

// Calls piece with each run of text and each argument in the order they fill it.
template <class Piece>
void ForEachPiece(std::string_view text, std::initializer_list<std::string_view> args, Piece&& piece) {
  std::size_t copied = 0;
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

}  // namespace

std::string Fill(std::string_view text, std::initializer_list<std::string_view> args) {
  // Measured first, so that the text is allocated once.
  std::string out;
  out.reserve(FilledSize(text, args));
  FillInto(out, text, args);
  return out;
}

void FillInto(std::string& out, std::string_view text, std::initializer_list<std::string_view> args) {
  ForEachPiece(text, args, [&](std::string_view piece) { out.append(piece); });
}

std::size_t FilledSize(std::string_view text, std::initializer_list<std::string_view> args) {
  std::size_t size = 0;
  ForEachPiece(text, args, [&](std::string_view piece) { size += piece.size(); });
  return size;
}

std::string GeneralNumber(double value) { return General(value, 15); }

std::string GeneralNumber(float value) { return General(value, 7); }

}  // namespace textformat
