#pragma once
// World points onto the reference screen. Every view the renderer draws (a root
// canvas's rectangle, the camera's orthographic view) maps the plane linearly, so a
// mapping is the screen point of the world origin and the screen units per world unit.

#include <cmath>

#include "platform/engine/Math.h"
#include "platform/ui/RectTransform.h"

namespace engine::render {

struct ScreenMapping {
  Vector2 origin;          // the screen point of world (0, 0)
  Vector2 perUnit{1, 1};   // screen units per world unit, on each axis

  // The mapping of any linear view, read off two of its points.
  template <class ToScreen>
  static ScreenMapping Of(ToScreen toScreen) {
    Vector2 a = toScreen(Vector3{0, 0, 0}), b = toScreen(Vector3{1, 1, 0});
    return {a, b - a};
  }

  Vector2 ToScreen(Vector3 world) const { return {origin.x + world.x * perUnit.x, origin.y + world.y * perUnit.y}; }
  ui::Rect ToScreen(const ui::Rect& world) const {
    Vector2 a = ToScreen(Vector3{world.xMin(), world.yMin(), 0}), b = ToScreen(Vector3{world.xMax(), world.yMax(), 0});
    float x0 = std::fmin(a.x, b.x), y0 = std::fmin(a.y, b.y);
    return {x0, y0, std::fmax(a.x, b.x) - x0, std::fmax(a.y, b.y) - y0};
  }
  // A world height (a font's size) in screen units.
  float Height(float world) const { return world * std::fabs(perUnit.y); }
};

}  // namespace engine::render
