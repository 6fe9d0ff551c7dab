#pragma once
// A 3D body: its object's colliders (its own and those of children without a body of
// their own) move with it. At every fixed step a body moves by its velocity, which
// gravity (Physics::gravity) raises first while useGravity is set and the body is not
// kinematic; nothing else changes it: contacts are told, never resolved. A body turns
// only when its object is turned. Setting the object's position moves the body there.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Rigidbody : public Component {
 public:
  bool useGravity = true;
  // Moved by its velocity only, never by gravity.
  bool isKinematic = false;

  Vector3 velocity() const { return velocity_; }
  void SetVelocity(Vector3 velocity) { velocity_ = velocity; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector3 velocity_;
};

}  // namespace engine
