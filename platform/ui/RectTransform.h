#pragma once
// Rect transforms: the transform of every UI object. A rectangle is placed against
// its parent's rectangle by two anchors (corners, normalized in the parent), a pivot
// (normalized point of its own rectangle), an anchored position (the pivot's offset
// from the anchors' reference point) and a size delta (its size beyond the span of
// the anchors). The local position stays the one source of truth, so moves, tweens
// and anchored positions always agree; reshaping a rectangle keeps the anchored
// positions of its children, as their anchors move with its edges.

#include <array>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine::ui {

// An axis-aligned rectangle: lower-left corner and size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vector2 p) const { return p.x >= xMin() && p.x <= xMax() && p.y >= yMin() && p.y <= yMax(); }
};

class RectTransform : public Transform {
 public:
  using Transform::Transform;

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 value);
  void SetAnchorMax(Vector2 value);
  void SetPivot(Vector2 value);
  void SetSizeDelta(Vector2 value);

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 value);

  // The rectangle in local space, around the pivot (rect().width is the width).
  Rect rect() const;
  // The rectangle in world space (scale composed, rotation not).
  Rect worldRect() const;
  // World corners: lower-left, upper-left, upper-right, lower-right.
  std::array<Vector3, 4> GetWorldCorners() const;

 private:
  Rect ParentRect() const;
  Vector2 AnchorReference() const;
  // Applies a change of anchors, pivot or size, keeping this rectangle's anchored
  // position and those of everything under it.
  template <class Change>
  void Reshape(Change change);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
};

// The object's rect transform, or null when it has a plain transform (or no object).
RectTransform* GetRectTransform(const GameObject* object);
// Creates an object that carries a rect transform (see GameObject::Create).
GameObject* CreateUIObject(std::string name, GameObject* parent = nullptr, bool active = true);

}  // namespace engine::ui
