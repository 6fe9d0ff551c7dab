#pragma once
// Layout groups place the children of their rect transform: in sibling order, active
// children only, inside the padding, the block of children aligned by childAlignment.
// Each placed child is anchored at the group's upper-left corner. The linear groups
// keep the children's sizes; the grid gives every child its cell size.
//
// Layout runs after every late update of the frame (and at once through Rebuild), so
// children added, moved or shown during a frame are in place when it ends.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"

namespace engine::ui {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  // After every other late update.
  static constexpr int kExecutionOrder = 30000;

  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  int ExecutionOrder() const override { return kExecutionOrder; }
  void LateUpdate() override { Rebuild(); }
  // Places the children now.
  virtual void Rebuild() = 0;

 protected:
  // The children to place: active, with a rect transform, in sibling order. The
  // list is the group's own, filled again at each call (layout runs every frame).
  const std::vector<RectTransform*>& LayoutChildren();
  // The size inside the padding.
  Vector2 InnerSize() const;
  // Where a block of the given size starts inside the padding (offsets right and down
  // from the upper-left corner), by the alignment.
  Vector2 BlockStart(Vector2 blockSize) const;
  // Puts the child's upper-left corner at (x, y), right and down from the group's
  // upper-left corner, with the given size.
  static void Place(RectTransform& child, float x, float y, Vector2 size);

 private:
  std::vector<RectTransform*> children_;
};

// Children in a row (axis 0) or a column (axis 1), spacing apart.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  void Rebuild() override;

 protected:
  explicit LinearLayoutGroup(int axis) : axis_(axis) {}

 private:
  int axis_;
  std::vector<Vector2> sizes_;  // the children's sizes, kept between frames
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace engine::ui
