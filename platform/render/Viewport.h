#pragma once
// The reference screen fitted into a window: scaled to the largest size that fits and
// centred, the rest of the window left as bars. Window pixels count from the upper-left
// corner down; reference screen points from the lower-left corner up.

#include <algorithm>
#include <cmath>

#include "platform/engine/Math.h"
#include "platform/ui/RectTransform.h"

namespace engine::render {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A window coordinate as a whole pixel; far-off and undefined coordinates are held to a
// range any window lies in.
inline int ToPixel(float v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::floor(std::clamp(v, -1.0e6f, 1.0e6f) + 0.5f));
}

inline PixelRect Intersect(PixelRect a, PixelRect b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

struct Viewport {
  Vector2 reference{1080, 1920};
  float scale = 0.5f;  // window pixels per reference unit
  float left = 0, top = 0;

  static Viewport Fit(int windowWidth, int windowHeight, Vector2 reference) {
    Viewport v;
    v.reference = reference;
    if (reference.x <= 0 || reference.y <= 0 || windowWidth <= 0 || windowHeight <= 0) {
      v.scale = 0;
      return v;
    }
    v.scale = std::min(windowWidth / reference.x, windowHeight / reference.y);
    v.left = (windowWidth - reference.x * v.scale) / 2;
    v.top = (windowHeight - reference.y * v.scale) / 2;
    return v;
  }

  // A window pixel position (x right, y down) as a reference screen point.
  Vector2 ToScreen(float windowX, float windowY) const {
    if (scale <= 0) return {};
    return {(windowX - left) / scale, reference.y - (windowY - top) / scale};
  }
  float WindowX(float screenX) const { return left + screenX * scale; }
  float WindowY(float screenY) const { return top + (reference.y - screenY) * scale; }
  // The window pixels a reference rectangle covers.
  PixelRect ToWindow(const ui::Rect& r) const {
    int x0 = ToPixel(WindowX(r.xMin())), x1 = ToPixel(WindowX(r.xMax()));
    int y0 = ToPixel(WindowY(r.yMax())), y1 = ToPixel(WindowY(r.yMin()));
    return {x0, y0, x1 - x0, y1 - y0};
  }
  PixelRect Screen() const { return ToWindow({0, 0, reference.x, reference.y}); }
};

}  // namespace engine::render
