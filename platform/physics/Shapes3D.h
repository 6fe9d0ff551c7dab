#pragma once
// The world shapes of 3D colliders and whether two of them overlap (touching counts).

#include "platform/engine/Math.h"

namespace engine {

class SphereCollider;
class BoxCollider;

struct SphereShape {
  Vector3 center;
  float radius = 0;
};

// A turned box: its centre, its three unit axes and its half sizes along them.
struct BoxShape {
  Vector3 center;
  Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vector3 half;
};

SphereShape WorldShape(const SphereCollider& collider);
BoxShape WorldShape(const BoxCollider& collider);

bool Overlaps(const SphereShape& a, const SphereShape& b);
bool Overlaps(const SphereShape& a, const BoxShape& b);
bool Overlaps(const BoxShape& a, const BoxShape& b);
// The point of the box nearest to p (p itself when inside).
Vector3 ClosestPoint(const BoxShape& box, Vector3 p);

// Where a ray (its direction of length 1) enters the shape: the distance along it, or
// false when it passes by, points away or starts inside.
bool RayEnters(const SphereShape& sphere, const Ray& ray, float& distance);
bool RayEnters(const BoxShape& box, const Ray& ray, float& distance);

}  // namespace engine
