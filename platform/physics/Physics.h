#pragma once
// The 3D physics: its gravity setting, its step and its ray casts. Bodies (Rigidbody.h)
// and colliders (Collider.h) are components; the engine steps them after every fixed
// update, after the 2D physics.
//
// A ray cast sees every enabled collider of an active object on a layer of its mask,
// triggers included, at the place its object has now; the nearest point where the ray
// enters one is the hit (of two as near, the collider enabled first). A collider the
// ray starts inside of is not hit.

#include <limits>

#include "platform/engine/Math.h"

namespace engine {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

struct Physics {
  // Every layer but "Ignore Raycast" (2).
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);

  // The first collider along the ray within maxDistance; false when there is none.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                      int layerMask = kDefaultRaycastLayers);

  // (0, -9.81, 0) unless a scene sets another; the 2D characters' fall factors read it too.
  static Vector3 gravity();
  static void SetGravity(Vector3 gravity);

  // One step of the given length: bodies move, new contacts are told (see Collider.h).
  static void Simulate(double seconds);
  // Back to the default gravity, every contact forgotten (the engine's reset).
  static void Reset();
};

}  // namespace engine
