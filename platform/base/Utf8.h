#pragma once
// UTF-8 code points, for code that has to look at text as characters or as the
// UTF-16 units other systems count (JSON escapes, one-byte-per-unit encodings).

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Utf8Char {
  char32_t code = 0;
  std::size_t length = 1;  // bytes taken from the text, at least 1
};

// The character that starts at text[pos] (pos < size). A byte that does not start
// a well-formed sequence (stray continuation, overlong form, surrogate, beyond
// U+10FFFF, cut off) reads as U+FFFD and takes one byte, so decoding always moves on.
inline Utf8Char DecodeUtf8(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t code = 0;
  char32_t lowest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, lowest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, lowest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, lowest = 0x10000;
  } else {
    return {kReplacementCharacter, 1};
  }
  if (pos + length > text.size()) return {kReplacementCharacter, 1};
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80) return {kReplacementCharacter, 1};
    code = (code << 6) | (next & 0x3F);
  }
  if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {kReplacementCharacter, 1};
  return {code, length};
}

// True when every byte belongs to a well-formed character (a U+FFFD written out
// takes three bytes; only a broken byte reads as one of one byte).
inline bool IsWellFormedUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const Utf8Char c = DecodeUtf8(text, pos);
    if (c.code == kReplacementCharacter && c.length == 1) return false;
    pos += c.length;
  }
  return true;
}

// Appends the UTF-8 form of code; a surrogate or a value beyond U+10FFFF is
// written as U+FFFD.
inline void AppendUtf8(std::string& out, char32_t code) {
  if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = kReplacementCharacter;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Calls unit(u) for each UTF-16 unit of the character: one in the basic plane,
// a surrogate pair beyond it.
template <class F>
void Utf16Units(char32_t code, F&& unit) {
  if (code >= 0x10000) {
    const char32_t v = code - 0x10000;
    unit(static_cast<char16_t>(0xD800 + (v >> 10)));
    unit(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
  } else {
    unit(static_cast<char16_t>(code));
  }
}

// The same for every character of a UTF-8 text.
template <class F>
void ForEachUtf16Unit(std::string_view text, F&& unit) {
  for (std::size_t pos = 0; pos < text.size();) {
    const Utf8Char c = DecodeUtf8(text, pos);
    pos += c.length;
    Utf16Units(c.code, unit);
  }
}

}  // namespace engine
