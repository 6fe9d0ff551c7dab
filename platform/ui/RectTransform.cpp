/*
 * Computes a UI object's rectangle from its anchors, pivot and size delta whenever it is asked
 * for, and converts between the stored local position and the anchored one. No result is cached:
 * rect() asks the parent for its rectangle when an anchor pair stretches, and AnchorReference()
 * finds the point in the parent from which anchored positions are measured. Setters of anchors,
 * pivot and size go through Reshape, which reads anchored positions before the change and writes
 * them back after it.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine::ui {

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

using KeptPositions = std::vector<std::pair<RectTransform*, Vector2>>;

// Goes through children with a plain transform too, so rect transforms below them are also
// recorded.
void KeepDescendants(const GameObject& object, KeptPositions& kept) {
  for (const auto& child : object.children()) {
    if (auto* rt = GetRectTransform(child.get())) kept.emplace_back(rt, rt->anchoredPosition());
    KeepDescendants(*child, kept);
  }
}

}  // namespace

// Every transform is a plain one or a rect transform: the address of its type record
// tells which without a search (dynamic_cast answers for a record seen twice).
RectTransform* GetRectTransform(const GameObject* object) {
  if (!object) return nullptr;
  Transform& transform = object->transform();
  const std::type_info& type = typeid(transform);
  if (&type == &typeid(RectTransform)) return static_cast<RectTransform*>(&transform);
  if (&type == &typeid(Transform)) return nullptr;
  // Still finds a type derived from RectTransform, whose record equals neither of the two above.
  return dynamic_cast<RectTransform*>(&transform);
}

GameObject* CreateUIObject(std::string name, GameObject* parent, bool active) {
  GameObject* object = GameObject::Create(std::move(name), parent, active);
  object->UseTransform<RectTransform>();
  return object;
}

Rect RectTransform::ParentRect() const {
  const RectTransform* p = GetRectTransform(gameObject().parent());
  // With no rect transform above, the parent counts as a zero rectangle at the origin, so the size
  // is the size delta alone.
  return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
  // Anchors that meet on both axes take nothing of the parent's size: the walk up
  // the parents is needed only where an anchor pair stretches.
  const bool stretches = !(anchorMin_ == anchorMax_);
  Rect p = stretches ? ParentRect() : Rect{};
  // A parent 400 wide, anchors at 0.25 and 0.75 and a size delta of 20 give 400 * 0.5 + 20 = 220;
  // a pivot of 0.5 then puts the left edge at -110.
  float w = p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  float h = p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vector2 RectTransform::AnchorReference() const {
  Rect p = ParentRect();
  // The pivot picks the point between the anchors: with a parent from -200 to 200, anchors 0.5 and
  // 1 and pivot 0.5, the fraction is 0.75 and the reference 100.
  return {p.x + p.width * Lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
          p.y + p.height * Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
}

Vector2 RectTransform::anchoredPosition() const {
  Vector2 ref = AnchorReference();
  return {localPosition.x - ref.x, localPosition.y - ref.y};
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  Vector2 ref = AnchorReference();
  localPosition.x = ref.x + value.x;
  localPosition.y = ref.y + value.y;
}

template <class Change>
void RectTransform::Reshape(Change change) {
  // Must be read before change(), because the reading depends on the old shape. A child anchored
  // at the right edge of a centred parent 100 wide, at local x 40, has anchored x 40 - 50 = -10;
  // at width 200 it is put back at local x 100 - 10 = 90.
  KeptPositions kept{{this, anchoredPosition()}};
  KeepDescendants(gameObject(), kept);
  change();
  for (auto& [rt, position] : kept) rt->SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMin(Vector2 value) {
  if (!(value == anchorMin_)) Reshape([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
  if (!(value == anchorMax_)) Reshape([&] { anchorMax_ = value; });
}

void RectTransform::SetPivot(Vector2 value) {
  if (!(value == pivot_)) Reshape([&] { pivot_ = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
  if (!(value == sizeDelta_)) Reshape([&] { sizeDelta_ = value; });
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  Rect r = rect();
  Vector3 origin = position(), scale = lossyScale();
  auto corner = [&](float x, float y) { return origin + Scale(Vector3{x, y, 0}, scale); };
  return {corner(r.xMin(), r.yMin()), corner(r.xMin(), r.yMax()), corner(r.xMax(), r.yMax()),
          corner(r.xMax(), r.yMin())};
}

Rect RectTransform::worldRect() const {
  auto c = GetWorldCorners();
  // A negative scale swaps opposite corners, so the lower one is chosen per axis and the size
  // stays non-negative.
  float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
  float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::ui
