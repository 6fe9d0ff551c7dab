#pragma once
// The 3D physics: its gravity setting and its step. Bodies (Rigidbody.h) and colliders
// (Collider.h) are components; the engine steps them after every fixed update, after
// the 2D physics.

#include "platform/engine/Math.h"

namespace engine {

struct Physics {
  // (0, -9.81, 0) unless a scene sets another; the 2D characters' fall factors read it too.
  static Vector3 gravity();
  static void SetGravity(Vector3 gravity);

  // One step of the given length: bodies move, new contacts are told (see Collider.h).
  static void Simulate(double seconds);
  // Back to the default gravity, every contact forgotten (the engine's reset).
  static void Reset();
};

}  // namespace engine
