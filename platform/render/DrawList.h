#pragma once
// What one frame draws, in drawing order, on the reference screen (the 1080 x 1920
// screen the canvases and the camera cover; lower-left origin, y up). The tree walkers
// fill it, the painter puts it in the window. Texts point into the object tree, so a
// list lives only as long as the frame it was made in.

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"

namespace engine::render {

using ui::Rect;

enum class DrawKind {
  Fill,      // a filled rectangle in its colour (alpha blended)
  Outline,   // a rectangle's edges (the field's bodies)
  Text,      // a marked-up text wrapped in its rectangle
  Label,     // a small one-line name in a rectangle's left corner (upper or lower, by the
             // alignment), clipped to it
  Marker,    // a small mark centred in its rectangle (particles, effects)
  Ellipse,   // the edge of the ellipse inscribed in its rectangle (a sphere seen from afar)
  Polygon,   // the edge of the convex polygon through its points (a turned box's outline)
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
  // Polygon: its corners in order, pointCount of them.
  static constexpr int kMaxPoints = 8;
  std::array<Vector2, kMaxPoints> points{};
  int pointCount = 0;

  static DrawCommand Shape(DrawKind kind, Rect rect, Color color) { return {kind, rect, color, {}, 0, {}}; }
  static DrawCommand Label(Rect rect, Color fill, std::string_view name,
                           ui::TextAnchor corner = ui::TextAnchor::UpperLeft) {
    return {DrawKind::Label, rect, fill, name, 0, corner, {}, 0};
  }
  static DrawCommand Text(Rect rect, Color color, std::string_view text, float size, ui::TextAnchor alignment) {
    return {DrawKind::Text, rect, color, text, size, alignment, {}, 0};
  }
  static DrawCommand PushClip(Rect rect) { return {DrawKind::PushClip, rect, {}, {}, 0, {}, {}, 0}; }
  static DrawCommand PopClip() { return {DrawKind::PopClip, {}, {}, {}, 0, {}, {}, 0}; }
  // The outline through up to kMaxPoints corners (more are dropped); rect is their bounds.
  static DrawCommand Outline(const std::vector<Vector2>& corners, Color color);
};

using DrawList = std::vector<DrawCommand>;

inline DrawCommand DrawCommand::Outline(const std::vector<Vector2>& corners, Color color) {
  DrawCommand c = Shape(DrawKind::Polygon, {}, color);
  if (corners.empty()) return c;
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (Vector2 p : corners) {
    if (c.pointCount == kMaxPoints) break;
    c.points[static_cast<std::size_t>(c.pointCount++)] = p;
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  c.rect = {x0, y0, x1 - x0, y1 - y0};
  return c;
}

// Reference screen units of a label's letters.
inline constexpr float kLabelFontSize = 22;

}  // namespace engine::render
