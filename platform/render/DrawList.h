#pragma once
// What one frame draws, in drawing order, on the reference screen (the 1080 x 1920
// screen the canvases and the camera cover; lower-left origin, y up). The tree walkers
// fill it, the painter puts it in the window. Texts point into the object tree, so a
// list lives only as long as the frame it was made in.

#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"

namespace engine::render {

using ui::Rect;

enum class DrawKind {
  Fill,      // a filled rectangle in its colour (alpha blended)
  Round,     // a filled ellipse in its rectangle (placeholder art)
  Banner,    // a filled ribbon with notched ends across its rectangle (placeholder art)
  Figure,    // a filled standing figure, a head over a body, in its rectangle (placeholder art)
  Outline,   // a rectangle's edges (the field's bodies)
  Text,      // a marked-up text wrapped in its rectangle
  Label,     // a small one-line name in a rectangle's left corner (upper or lower, by the
             // alignment), clipped to it
  Marker,    // a small mark centred in its rectangle (particles, effects)
  PushClip,  // what follows, up to the matching PopClip, is seen only inside the rectangle
  PopClip,
};

struct DrawCommand {
  DrawKind kind = DrawKind::Fill;
  Rect rect;
  Color color;            // Label: the colour of the fill it names (its letters contrast with it)
  std::string_view text;  // Text: the marked-up text; Label: the name
  float fontSize = 0;     // Text: in reference screen units
  ui::TextAnchor alignment = ui::TextAnchor::UpperLeft;

  static DrawCommand Shape(DrawKind kind, Rect rect, Color color) { return {kind, rect, color, {}, 0, {}}; }
  static DrawCommand Label(Rect rect, Color fill, std::string_view name,
                           ui::TextAnchor corner = ui::TextAnchor::UpperLeft) {
    return {DrawKind::Label, rect, fill, name, 0, corner};
  }
  static DrawCommand Text(Rect rect, Color color, std::string_view text, float size, ui::TextAnchor alignment) {
    return {DrawKind::Text, rect, color, text, size, alignment};
  }
  static DrawCommand PushClip(Rect rect) { return {DrawKind::PushClip, rect, {}, {}, 0, {}}; }
  static DrawCommand PopClip() { return {DrawKind::PopClip, {}, {}, {}, 0, {}}; }
};

using DrawList = std::vector<DrawCommand>;

// Reference screen units of a label's letters.
inline constexpr float kLabelFontSize = 22;

}  // namespace engine::render
