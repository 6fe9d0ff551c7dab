/*
 * Measures the children, finds where their block starts and sets each child's anchors, size and
 * position. LinearLayoutGroup makes two passes, because the start depends on the sum of the sizes.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace engine::ui {

const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() {
  // Refilling the same vector reuses its memory, but a returned reference shows the new list after
  // the next call.
  children_.clear();
  for (const auto& child : gameObject().children())
    if (child->activeSelf() && !child->IsDestroyed())
      if (auto* rt = GetRectTransform(child.get())) children_.push_back(rt);
  return children_;
}

Vector2 LayoutGroup::InnerSize() const {
  auto* rt = GetRectTransform(&gameObject());
  Rect r = rt ? rt->rect() : Rect{};
  return {r.width - padding.left - padding.right, r.height - padding.top - padding.bottom};
}

Vector2 LayoutGroup::BlockStart(Vector2 blockSize) const {
  Vector2 inner = InnerSize(), share = AlignmentShare(childAlignment);
  // The share splits the free space: 300 inside, a block of 200 and a share of 0.5 start it 50
  // past the padding. A block too large gives a negative offset and sticks out.
  return {padding.left + (inner.x - blockSize.x) * share.x, padding.top + (inner.y - blockSize.y) * share.y};
}

void LayoutGroup::Place(RectTransform& child, float x, float y, Vector2 size) {
  child.SetAnchorMin({0, 1});
  child.SetAnchorMax({0, 1});
  child.SetSizeDelta(size);
  Vector2 pivot = child.pivot();
  // Anchored positions grow upwards and refer to the pivot: a 100 by 40 child with a central pivot
  // at (10, 20) gets (60, -40).
  child.SetAnchoredPosition({x + size.x * pivot.x, -(y + size.y * (1 - pivot.y))});
}

void LinearLayoutGroup::Rebuild() {
  const std::vector<RectTransform*>& children = LayoutChildren();
  if (children.empty()) return;
  std::vector<Vector2>& sizes = sizes_;
  sizes.clear();
  // The early return above matters here: size() - 1 would wrap around on an empty list.
  float along = spacing * static_cast<float>(children.size() - 1);
  float across = 0;
  for (auto* child : children) {
    Rect r = child->rect();
    sizes.push_back({r.width, r.height});
    along += axis_ == 0 ? r.width : r.height;
    across = std::max(across, axis_ == 0 ? r.height : r.width);
  }
  Vector2 start = BlockStart(axis_ == 0 ? Vector2{along, across} : Vector2{across, along});
  // Across the axis each child is aligned on its own, so start supplies just the position along
  // it.
  Vector2 inner = InnerSize(), share = AlignmentShare(childAlignment);
  float cursor = axis_ == 0 ? start.x : start.y;
  for (std::size_t i = 0; i < children.size(); ++i) {
    Vector2 size = sizes[i];
    if (axis_ == 0) {
      Place(*children[i], cursor, padding.top + (inner.y - size.y) * share.y, size);
      cursor += size.x + spacing;
    } else {
      Place(*children[i], padding.left + (inner.x - size.x) * share.x, cursor, size);
      cursor += size.y + spacing;
    }
  }
}

}  // namespace engine::ui
