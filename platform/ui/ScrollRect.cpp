/*
 * Scrolls by moving the content's world position; the normalized position is worked out from the
 * two rectangles on each request, not stored. SpanAlong measures both rectangles on one axis in
 * viewport space, NormalizedAlong turns that into a fraction, and MoveAlong does the reverse. The
 * setters and OnDrag all move through MoveAlong and fire onValueChanged once, after the axes are
 * done, if the content moved.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

namespace {

float Along(Vector3 v, int axis) { return axis == 0 ? v.x : v.y; }
float Divide(float a, float b) { return b == 0 ? 0.0f : a / b; }

// A screen movement as a world movement, through the canvas the object is drawn on.
Vector3 ScreenDeltaToWorld(GameObject& object, Vector2 delta) {
  // Subtracting the image of (0, 0) removes the canvas's own offset and leaves only the movement.
  for (GameObject* o = &object; o; o = o->parent())
    if (auto* canvas = o->GetComponent<Canvas>()) return canvas->ScreenToWorld(delta) - canvas->ScreenToWorld({0, 0});
  return {delta.x, delta.y, 0};
}

}  // namespace

GameObject* ScrollRect::viewport() const {
  GameObject* set = viewport_.get();
  return set ? set : &gameObject();
}

bool ScrollRect::SpanAlong(int axis, Span& span) const {
  auto* view = GetRectTransform(viewport());
  auto* content = GetRectTransform(content_.get());
  if (!view || !content) return false;
  Rect viewRect = view->rect();
  auto corners = content->GetWorldCorners();
  float origin = Along(view->position(), axis), scale = Along(view->lossyScale(), axis);
  // Corners 0 and 2 are opposite; a negative scale may swap them, hence the min and max below.
  float a = Divide(Along(corners[0], axis) - origin, scale), b = Divide(Along(corners[2], axis) - origin, scale);
  float contentMin = std::min(a, b), contentSize = std::max(a, b) - contentMin;
  float viewMin = axis == 0 ? viewRect.xMin() : viewRect.yMin();
  float viewSize = axis == 0 ? viewRect.width : viewRect.height;
  // Content of 1000 in a view of 400 hides 600; zero or less means that it fits.
  span = {viewMin, contentMin, contentSize - viewSize};
  return true;
}

float ScrollRect::NormalizedAlong(int axis) const {
  Span s;
  if (!SpanAlong(axis, s)) return 0;
  // Content that fits has no range to divide by, so the answer is one of the two ends.
  if (s.hidden <= 0) return s.viewMin > s.contentMin ? 1.0f : 0.0f;
  // A view starting at -200, content at -350 and 600 hidden give 150 / 600 = 0.25.
  return (s.viewMin - s.contentMin) / s.hidden;
}

bool ScrollRect::MoveAlong(int axis, float value) {
  Span s;
  if (!SpanAlong(axis, s) || s.hidden <= 0) return false;
  // The inverse of NormalizedAlong: for 0.5 in the same case the content must start at -200 - 300
  // = -500, an offset of -150. The value is not limited to 0..1 here; OnDrag limits its own
  // target.
  float offset = (s.viewMin - value * s.hidden) - s.contentMin;  // in viewport space
  if (offset == 0) return false;
  auto* content = GetRectTransform(content_.get());
  auto* view = GetRectTransform(viewport());
  float worldOffset = offset * Along(view->lossyScale(), axis);
  Vector3 world = content->position();
  (axis == 0 ? world.x : world.y) += worldOffset;
  content->SetPosition(world);
  return true;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  bool moved = MoveAlong(0, value.x);
  // The move stands first, since after a true left side || would skip it and leave the vertical
  // axis in place.
  moved = MoveAlong(1, value.y) || moved;
  if (moved) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  if (MoveAlong(0, value)) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  if (MoveAlong(1, value)) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnDrag(PointerEventData& data) {
  // The content follows the pointer: dragging it up (positive y) reveals what lies below.
  auto* view = GetRectTransform(viewport());
  if (!view || !content_) return;
  Vector3 worldDelta = ScreenDeltaToWorld(gameObject(), data.delta);
  bool moved = false;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    Span s;
    if (!SpanAlong(axis, s) || s.hidden <= 0) continue;
    float delta = Divide(Along(worldDelta, axis), Along(view->lossyScale(), axis));
    // Content moving right or up lowers the fraction, hence the minus: from 0.25, a drag of 60
    // with 600 hidden gives 0.15.
    float target = std::clamp(NormalizedAlong(axis) - delta / s.hidden, 0.0f, 1.0f);
    moved = MoveAlong(axis, target) || moved;
  }
  if (moved) onValueChanged.Invoke(normalizedPosition());
}

}  // namespace engine::ui
