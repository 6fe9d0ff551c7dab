#pragma once
// A 2D body: the object's colliders (its own and those of children without a body of
// their own) move with it. Dynamic bodies fall with the engine's 2D gravity times
// their gravity scale and are pushed by solid colliders; kinematic bodies move only
// by their velocity; static bodies stay where their object is put. Rotation is fixed.
//
// The body follows its object: setting the object's position moves the body there
// before the next fixed step, and after each step the object takes the body's x and y
// (its z is kept). Settings are plain fields, applied at the next fixed step.

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/WorldPlace.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float gravityScale = 1;
  float mass = 1;

  Vector2 velocity() const;
  void SetVelocity(Vector2 velocity);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld2D;
  b2Body* body_ = nullptr;
  Vector2 velocity_;  // kept while there is no body (the object inactive)
  Vector3 pose_;      // the object's position as last written to or read from the body
  float appliedMass_ = 0;
  WorldPlace place_;
};

}  // namespace engine
