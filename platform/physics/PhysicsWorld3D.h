#pragma once
// The bodies and colliders of the 3D physics and the contacts between them; only the
// physics sources include this. Ours throughout: bodies move by their velocity (and
// gravity), contacts are found by testing every pair that could touch (the arcade
// scenes hold tens of colliders), and nothing is resolved.

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class Collider;
class Rigidbody;
struct RaycastHit;

class PhysicsWorld3D {
 public:
  static PhysicsWorld3D& Get();

  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  // Enables a collider for contacts; its first enable fixes its order.
  void Attach(Collider& collider, std::uint64_t& order);
  void Detach(Collider& collider);

  void Step(double seconds);
  void Reset();
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) const;

  Vector3 gravity = {0, -9.81f, 0};

 private:
  using Pair = std::pair<std::uint64_t, std::uint64_t>;
  void MoveBodies(float seconds);
  std::vector<std::pair<Collider*, Collider*>> NewContacts();

  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> colliders_;  // by order
  std::uint64_t nextOrder_ = 1;
  std::set<Pair> touching_;
};

}  // namespace engine
