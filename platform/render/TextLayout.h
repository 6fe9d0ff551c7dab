#pragma once
// Texts as the window shows them: the rich-text markup split into styled runs, and the
// runs laid out in lines in a box. Pure layout: the letters' widths and heights come
// from a TextMetrics (the window's fonts, or a test's fixed widths).

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/TextAnchor.h"

namespace engine::render {

struct TextStyle {
  Color color;
  float size = 0;
  bool bold = false;
  bool italic = false;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct StyledRun {
  std::string text;
  TextStyle style;
};

// A colour as the markup writes it: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (either
// case), or a colour name ("red", "white", ...), with or without double quotes. False,
// and out unchanged, for anything else.
bool ParseColor(std::string_view value, Color& out);

// The runs of a marked-up text, starting from the base style: <b> and <i> switch bold
// and italic on, <size=N> sets the size to N times sizeScale, <color=C> the colour (its
// alpha times the base alpha), <material> changes nothing. A closing tag ends the
// innermost open tag of its name; one with nothing open is ignored, and so is a value
// that does not parse (the tag still opens, with the style unchanged).
std::vector<StyledRun> ParseRichText(std::string_view text, const TextStyle& base, float sizeScale);

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual float Width(std::string_view text, const TextStyle& style) = 0;
  // From the top of a line's letters to their baseline.
  virtual float Ascent(const TextStyle& style) = 0;
  virtual float LineHeight(const TextStyle& style) = 0;
};

// A run placed in its box: its upper-left corner, from the box's upper-left corner, y down.
struct PlacedRun {
  std::string text;
  TextStyle style;
  float x = 0, y = 0;
};

struct TextBlock {
  std::vector<PlacedRun> runs;
  float width = 0, height = 0;  // of the block of lines
  int lines = 0;
};

// Lays the runs out in a box of the given size (in the metrics' units). Lines break at
// line feeds, at spaces and between CJK characters (never before closing punctuation or
// after opening punctuation); a word wider than the box breaks between its characters;
// a box width of 0 or less never wraps. Spaces at a wrap are dropped. Letters of one
// line share a baseline. The block sits in the box by the alignment and may overflow it.
TextBlock LayOutText(const std::vector<StyledRun>& runs, float boxWidth, float boxHeight, ui::TextAnchor alignment,
                     TextMetrics& metrics);

}  // namespace engine::render
