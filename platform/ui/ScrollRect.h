#pragma once
// A scroll view: a content rectangle moved behind a viewport rectangle (the scroll
// view's own object when no viewport is set). The normalized position says how far
// it is scrolled on each axis: horizontal 0 shows the content's left edge, 1 its
// right edge; vertical 0 shows the bottom, 1 the top. A drag moves the content with
// the pointer along the enabled axes and stops at the content's edges (no elastic
// overshoot or inertia); an axis whose content fits the viewport does not move.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIEvent.h"

namespace engine::ui {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  bool horizontal = true;
  bool vertical = true;
  // Fires with the normalized position whenever code or a drag scrolls the content.
  UIEvent<Vector2> onValueChanged;

  GameObject* content() const { return content_.get(); }
  void SetContent(GameObject* content) { content_ = content ? content->handle() : Handle<GameObject>{}; }
  GameObject* viewport() const;
  void SetViewport(GameObject* viewport) { viewport_ = viewport ? viewport->handle() : Handle<GameObject>{}; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 value);
  float horizontalNormalizedPosition() const { return NormalizedAlong(0); }
  float verticalNormalizedPosition() const { return NormalizedAlong(1); }
  void SetHorizontalNormalizedPosition(float value);
  void SetVerticalNormalizedPosition(float value);

  void OnBeginDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData&) override {}

 private:
  struct Span {
    float viewMin = 0, contentMin = 0, hidden = 0;  // along one axis, in viewport space
  };
  bool SpanAlong(int axis, Span& span) const;
  float NormalizedAlong(int axis) const;
  // Moves the content to the normalized value on one axis; true when it moved.
  bool MoveAlong(int axis, float value);

  Handle<GameObject> content_;
  Handle<GameObject> viewport_;
};

}  // namespace engine::ui
