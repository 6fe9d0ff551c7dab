#pragma once
// Screen points onto UI rectangles. A rectangle is reached through a camera when one
// is given (the point is taken on the rectangle's plane in that camera's world), and
// through the rectangle's own root canvas when none is (as for an overlay canvas).
// A point cannot be projected without a camera that can project, without a canvas
// when no camera is given, or onto a rectangle scaled to nothing; the calls then
// answer false with the point (0, 0).

#include "platform/engine/Camera.h"
#include "platform/engine/Math.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

struct RectTransformUtility {
  // The world point of a screen point on the rectangle's plane.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                                 Vector3& world);
  // The same point in the rectangle's local space (relative to its pivot).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                                 Vector2& local);
};

}  // namespace engine::ui
