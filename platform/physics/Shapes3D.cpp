#include "platform/physics/Shapes3D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace engine {

namespace {

float Along(Vector3 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

SphereShape WorldShape(const SphereCollider& collider) {
  const Transform& t = collider.transform();
  const Vector3 scale = Abs(t.lossyScale());
  return {t.TransformPoint(collider.center), std::fabs(collider.radius) * std::max({scale.x, scale.y, scale.z})};
}

BoxShape WorldShape(const BoxCollider& collider) {
  const Transform& t = collider.transform();
  BoxShape box;
  box.center = t.TransformPoint(collider.center);
  const Quaternion turn = t.rotation();
  box.axes[0] = turn * Vector3{1, 0, 0};
  box.axes[1] = turn * Vector3{0, 1, 0};
  box.axes[2] = turn * Vector3{0, 0, 1};
  box.half = Abs(Scale(collider.size, t.lossyScale())) * 0.5f;
  return box;
}

bool Overlaps(const SphereShape& a, const SphereShape& b) {
  const float reach = a.radius + b.radius;
  return (a.center - b.center).sqrMagnitude() <= reach * reach;
}

Vector3 ClosestPoint(const BoxShape& box, Vector3 p) {
  const Vector3 d = p - box.center;
  Vector3 closest = box.center;
  for (int i = 0; i < 3; ++i) {
    const float extent = Along(box.half, i);
    closest = closest + box.axes[i] * std::clamp(Dot(d, box.axes[i]), -extent, extent);
  }
  return closest;
}

bool Overlaps(const SphereShape& a, const BoxShape& b) {
  return (ClosestPoint(b, a.center) - a.center).sqrMagnitude() <= a.radius * a.radius;
}

// The separating-axis test of two turned boxes: the boxes are apart exactly when their
// shadows on one of fifteen axes (each box's three, and the nine crossings of one of
// each) do not meet.
bool Overlaps(const BoxShape& a, const BoxShape& b) {
  // A small allowance keeps the crossing axes of near-parallel edges from reporting
  // a gap that is only rounding.
  constexpr float kParallel = 1e-6f;
  float r[3][3], absR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = Dot(a.axes[i], b.axes[j]);
      absR[i][j] = std::fabs(r[i][j]) + kParallel;
    }
  const Vector3 d = b.center - a.center;
  const float t[3] = {Dot(d, a.axes[0]), Dot(d, a.axes[1]), Dot(d, a.axes[2])};
  const float ha[3] = {a.half.x, a.half.y, a.half.z}, hb[3] = {b.half.x, b.half.y, b.half.z};
  for (int i = 0; i < 3; ++i)
    if (std::fabs(t[i]) > ha[i] + hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2]) return false;
  for (int j = 0; j < 3; ++j) {
    const float along = std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]);
    if (along > ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j] + hb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
      const float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
      if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

bool RayEnters(const SphereShape& sphere, const Ray& ray, float& distance) {
  const Vector3 offset = ray.origin - sphere.center;
  const float along = Dot(offset, ray.direction);
  const float outside = offset.sqrMagnitude() - sphere.radius * sphere.radius;
  if (outside < 0) return false;
  const float discriminant = along * along - outside;
  if (discriminant < 0) return false;
  const float t = -along - std::sqrt(discriminant);
  if (t < 0) return false;
  distance = t;
  return true;
}

// The slabs between each pair of the box's faces: the ray is inside the box while it is
// inside all three, so it enters where the last slab begins.
bool RayEnters(const BoxShape& box, const Ray& ray, float& distance) {
  float enter = -std::numeric_limits<float>::infinity(), leave = std::numeric_limits<float>::infinity();
  const Vector3 offset = ray.origin - box.center;
  for (int i = 0; i < 3; ++i) {
    const float from = Dot(offset, box.axes[i]), speed = Dot(ray.direction, box.axes[i]), half = Along(box.half, i);
    if (std::fabs(speed) < 1e-9f) {
      if (std::fabs(from) > half) return false;  // beside the slab, parallel to it
      continue;
    }
    float a = (-half - from) / speed, b = (half - from) / speed;
    if (a > b) std::swap(a, b);
    enter = std::max(enter, a);
    leave = std::min(leave, b);
    if (enter > leave) return false;
  }
  if (enter < 0) return false;  // behind the origin, or the origin is inside
  distance = enter;
  return true;
}

}  // namespace engine
