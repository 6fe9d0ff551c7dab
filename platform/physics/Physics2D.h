#pragma once
// The 2D physics settings, step and queries. Queries see every enabled collider of an
// active object, triggers included, at the positions their objects have now.

#include <limits>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/physics/Physics.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

struct Physics2D {
  // (0, -9.81) unless a scene sets another.
  static Vector2 gravity();
  static void SetGravity(Vector2 gravity);

  // The colliders overlapping a box centred at point, in the order they were created.
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size);
  static Collider2D* OverlapBox(Vector2 point, Vector2 size);
  // The first collider along the ray. A zero direction asks what lies at the origin:
  // of several colliders there, the one whose object is nearest the viewer (lowest z),
  // then the one created first.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                              float distance = std::numeric_limits<float>::infinity());

  // Runs one step of the given length: bodies follow moved objects, the world steps,
  // objects follow their bodies, trigger contacts are reported. The engine calls it
  // after every fixed update.
  static void Simulate(double seconds);
  // Back to the default gravity (the engine's reset; every body is gone by then).
  static void Reset();
};

}  // namespace engine
