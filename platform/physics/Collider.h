#pragma once
// 3D colliders: a sphere or a box around the object's point center, placed, sized and
// turned by the object's transform (a sphere's radius grows with the largest scale). A
// collider belongs to the nearest enabled Rigidbody on its object or a parent, or else
// stands still on its own.
//
// Contacts: at each fixed step, after the bodies moved, two enabled colliders of active
// objects that newly overlap make a contact, when at least one belongs to a body
// (kinematic ones too; two colliders on no body never touch, two on one body neither).
// Whether they got there by velocity or by setting their objects' positions does not
// matter. When either collider is a trigger, every active and enabled ICollisionHandler
// on each collider's object, and on its body's object when that is another, hears
// OnTriggerEnter with the other collider; otherwise they hear OnCollisionEnter with the
// other side. Each contact is told once, in the step it began, the side whose collider
// was enabled first hearing first; it ends when the two stop overlapping or either is
// disabled, silently. Contacts do not push: bodies go on as they were.

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine {

class Collider;
class Rigidbody;

// The other side of a solid contact.
struct Collision {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the other collider's body, or null
  GameObject& gameObject() const;
  Transform& transform() const { return gameObject().transform(); }
};

class ICollisionHandler {
 public:
  virtual ~ICollisionHandler() = default;
  virtual void OnCollisionEnter(const Collision& /*other*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
};

class Collider : public Component {
 public:
  bool isTrigger = false;
  // The shape's centre in the object's space.
  Vector3 center;

  // The body this collider moves with, or null for a collider standing on its own.
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

  // Contacts sort by this: the order in which colliders were first enabled.
  std::uint64_t order() const { return order_; }

 private:
  std::uint64_t order_ = 0;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
};

class BoxCollider : public Collider {
 public:
  Vector3 size{1, 1, 1};
};

}  // namespace engine
