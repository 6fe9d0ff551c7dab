#pragma once
// Rich-text markup of UI texts: the tags <b>, <i>, <size=..>, <color=..> and
// <material=..> with their closing forms. Anything else between angle brackets is
// plain text. Lengths count visible characters (UTF-8 code points), not bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui {

// The number of visible characters of a marked-up text.
std::size_t VisibleLength(std::string_view text);

// The first count visible characters of text with their markup: every tag is copied
// whole, and tags still open at the cut are closed, so the result is well formed.
// A count at or beyond the visible length gives the text unchanged.
std::string VisiblePrefix(std::string_view text, std::size_t count);

}  // namespace engine::ui
