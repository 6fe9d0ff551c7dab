#pragma once
// 2D colliders: a box, a vertical capsule or a circle, placed at the object's position
// plus offset and scaled by the object's scale. A collider belongs to the body of the
// nearest Rigidbody2D on its object or a parent, or else stands still on its own.
// Solid colliders push dynamic bodies; triggers only report contacts.
//
// Trigger contacts: when a trigger and another collider start to overlap, every active
// and enabled ITriggerHandler2D on each collider's object (and on its body's object
// when that is another one) hears OnTriggerEnter2D with the other collider, once per
// contact, in the fixed step after the overlap began; OnTriggerExit2D follows when the
// overlap ends or one of the two is disabled or deactivated. The side whose collider
// was first enabled hears first. A contact counts whether
// the colliders got there by velocity or by setting their positions, and also where
// neither side has a dynamic body (colliders standing on their own or on kinematic or
// static bodies, moved by setting their positions). A destroyed collider takes its
// contacts with it without exit calls.

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class b2Body;
class b2Fixture;

namespace engine {

class Collider2D;
class Rigidbody2D;

class ITriggerHandler2D {
 public:
  virtual ~ITriggerHandler2D() = default;
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

// One convex part of a collider, in the collider's own units around its offset.
struct ColliderPart {
  enum class Kind { Box, Circle };
  Kind kind;
  Vector2 center;
  Vector2 size;  // box width and height; a circle's diameter in x
};

class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vector2 offset;

  // The body this collider moves with, or null for a collider standing on its own.
  Rigidbody2D* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual std::vector<ColliderPart> Parts() const = 0;

 private:
  friend class PhysicsWorld2D;
  // What the fixtures were built from; a change rebuilds them.
  struct Built {
    b2Body* body = nullptr;
    Vector2 origin;  // the collider's position relative to the body's
    Vector3 scale;
    Vector2 offset;
    std::vector<float> shape;
    bool isTrigger = false;
    friend bool operator==(const Built&, const Built&) = default;
  };
  std::uint64_t id_ = 0;
  bool attached_ = false;
  b2Body* ownBody_ = nullptr;  // the static body of a collider without a rigidbody
  std::vector<b2Fixture*> fixtures_;
  Built built_;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};

 protected:
  std::vector<ColliderPart> Parts() const override;
};

// A vertical capsule: two half circles of the width's diameter joined by a box; no
// taller than wide, it is a circle.
class CapsuleCollider2D : public Collider2D {
 public:
  Vector2 size{0.5f, 1};

 protected:
  std::vector<ColliderPart> Parts() const override;
};

// A circle of the radius around the offset; its radius grows with the larger of the
// object's two scales.
class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

 protected:
  std::vector<ColliderPart> Parts() const override;
};

}  // namespace engine
