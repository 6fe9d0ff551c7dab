#pragma once
// A text label. The string is kept exactly as written, rich-text tags included
// ("<color=#FF0000>12</color>"); the renderer interprets the tags.

#include <string>

#include "platform/ui/Graphic.h"

namespace engine::ui {

class Text : public Graphic {
 public:
  std::string text;
};

}  // namespace engine::ui
