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

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/WorldPlace.h"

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
  friend bool operator==(const ColliderPart&, const ColliderPart&) = default;
};

// A collider's parts, at most three, held in place (the physics asks for them at
// every sync).
class ColliderParts {
 public:
  ColliderParts(std::initializer_list<ColliderPart> parts) {
    for (const ColliderPart& part : parts) parts_[count_++] = part;
  }
  ColliderParts() = default;
  const ColliderPart* begin() const { return parts_.data(); }
  const ColliderPart* end() const { return parts_.data() + count_; }
  friend bool operator==(const ColliderParts& a, const ColliderParts& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  std::array<ColliderPart, 3> parts_{};
  std::size_t count_ = 0;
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
  // Each kind names the one setting of its own its parts are made from (its size, or
  // its radius and 0): the same extent, the same parts. The physics reads it before
  // every query, so by where it lies rather than by a virtual call; components are
  // never copied, so that place stays the collider's own.
  explicit Collider2D(const Vector2& extent) : extent_(&extent) {}
  explicit Collider2D(const float& radius) : radius_(&radius) {}
  virtual ColliderParts Parts() const = 0;
  Vector2 Extent() const { return extent_ ? *extent_ : Vector2{*radius_, 0}; }

 private:
  friend class PhysicsWorld2D;
  // What the fixtures were built from; a change rebuilds them.
  struct Built {
    b2Body* body = nullptr;
    Vector2 origin;  // the collider's position relative to the body's
    Vector3 scale;
    Vector2 offset;
    ColliderParts shape;
    bool isTrigger = false;
    friend bool operator==(const Built&, const Built&) = default;
  };
  std::uint64_t id_ = 0;
  bool attached_ = false;
  b2Body* ownBody_ = nullptr;  // the static body of a collider without a rigidbody
  // The body found for it on its object or a parent, until the hierarchy or the bodies change.
  Rigidbody2D* carrier_ = nullptr;
  std::uint64_t carrierKnownAt_ = 0, carrierBodiesAt_ = 0;
  const Vector2* extent_ = nullptr;
  const float* radius_ = nullptr;
  WorldPlace place_;
  std::vector<b2Fixture*> fixtures_;
  Built built_;
  Vector2 syncedExtent_;  // Extent() at the last sync, whether or not it rebuilt the fixtures
};

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() : Collider2D(size) {}
  Vector2 size{1, 1};

 protected:
  ColliderParts Parts() const override;
};

// A vertical capsule: two half circles of the width's diameter joined by a box; no
// taller than wide, it is a circle.
class CapsuleCollider2D : public Collider2D {
 public:
  CapsuleCollider2D() : Collider2D(size) {}
  Vector2 size{0.5f, 1};

 protected:
  ColliderParts Parts() const override;
};

// A circle of the radius around the offset; its radius grows with the larger of the
// object's two scales.
class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() : Collider2D(radius) {}
  float radius = 0.5f;

 protected:
  ColliderParts Parts() const override;
};

}  // namespace engine
