#pragma once
// Rich-text markup of UI texts: the tags <b>, <i>, <size=..>, <color=..> and
// <material=..> with their closing forms. Anything else between angle brackets is
// plain text. Lengths count visible characters (UTF-8 code points), not bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui {

// A markup tag that starts at a position of a text: its length in bytes (0 when no tag
// starts there), whether it closes, its name and what follows '=' ("#FF0000" in
// "<color=#FF0000>", empty for "<b>").
struct RichTextTag {
  std::size_t length = 0;
  bool closing = false;
  std::string_view name;
  std::string_view value;
};
RichTextTag RichTextTagAt(std::string_view text, std::size_t i);

// Bytes of the UTF-8 character that starts at position i.
std::size_t Utf8CharLength(std::string_view text, std::size_t i);

// The number of visible characters of a marked-up text.
std::size_t VisibleLength(std::string_view text);

// The first count visible characters of text with their markup: every tag is copied
// whole, and tags still open at the cut are closed, so the result is well formed.
// A count at or beyond the visible length gives the text unchanged.
std::string VisiblePrefix(std::string_view text, std::size_t count);

}  // namespace engine::ui
