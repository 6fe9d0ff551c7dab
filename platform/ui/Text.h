#pragma once
// A text label. The string is kept exactly as written, rich-text tags included
// ("<color=#FF0000>12</color>"); the renderer interprets the tags. The font size is in
// canvas units (the reference screen is 1080 wide); the text wraps at the width of its
// rectangle and the block of lines sits in it by the alignment.

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace engine::ui {

class Text : public Graphic {
 public:
  // Legible on the portrait reference screen unless a builder sets another.
  static constexpr int kDefaultFontSize = 36;

  std::string text;
  int fontSize = kDefaultFontSize;
  TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace engine::ui
