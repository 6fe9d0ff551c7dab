/*
 * Moves bodies by their velocities, finds overlapping colliders by testing every pair, and answers
 * raycasts; touches are reported, not resolved, so nothing is pushed apart. Components join and
 * leave one shared world as they are enabled and disabled. Each step moves the bodies first,
 * compares the resulting overlaps with those remembered from the step before, and calls handlers
 * only for pairs that are new. A collider's order number is both its place in the list and its
 * identity in the remembered pairs.
 */
#include <algorithm>
#include <variant>

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactHandlers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld3D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shapes3D.h"

namespace engine {

namespace {

using Shape = std::variant<std::monostate, SphereShape, BoxShape>;

// A collider of another kind yields the empty alternative, which overlaps nothing and is missed by
// rays.
Shape ShapeOf(const Collider& collider) {
  if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) return WorldShape(*sphere);
  if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) return WorldShape(*box);
  return std::monostate{};
}

bool Overlaps(const Shape& a, const Shape& b) {
  return std::visit(
      [](const auto& x, const auto& y) -> bool {
        using X = std::decay_t<decltype(x)>;
        using Y = std::decay_t<decltype(y)>;
        // The empty case must come first, since no overlap test exists for it. Box against sphere
        // is swapped so that one sphere-box test serves both orders.
        if constexpr (std::is_same_v<X, std::monostate> || std::is_same_v<Y, std::monostate>)
          return false;
        else if constexpr (std::is_same_v<X, BoxShape> && std::is_same_v<Y, SphereShape>)
          return engine::Overlaps(y, x);
        else
          return engine::Overlaps(x, y);
      },
      a, b);
}

void Tell(const Handle<Collider>& self, const Handle<Collider>& other, bool trigger) {
  TellHandlers<ICollisionHandler>(self, other, [trigger](ICollisionHandler& handler, Collider& with) {
    if (trigger)
      handler.OnTriggerEnter(with);
    else
      handler.OnCollisionEnter({&with, with.attachedRigidbody()});
  });
}

}  // namespace

// ---- components ------------------------------------------------------------

GameObject& Collision::gameObject() const { return collider->gameObject(); }

// Nearest wins, starting at the collider's own object. A disabled body does not end the search, so
// one higher up can take over.
Rigidbody* Collider::attachedRigidbody() const {
  for (GameObject* o = &gameObject(); o; o = o->parent())
    if (auto* body = o->GetComponent<Rigidbody>(); body && body->isActiveAndEnabled()) return body;
  return nullptr;
}

// The order is passed by reference: the world fills it in once and the collider keeps it while
// disabled.
void Collider::OnEnable() { PhysicsWorld3D::Get().Attach(*this, order_); }
void Collider::OnDisable() { PhysicsWorld3D::Get().Detach(*this); }

void Rigidbody::OnEnable() { PhysicsWorld3D::Get().AddBody(*this); }
void Rigidbody::OnDisable() { PhysicsWorld3D::Get().RemoveBody(*this); }

// ---- the world -------------------------------------------------------------

PhysicsWorld3D& PhysicsWorld3D::Get() {
  static PhysicsWorld3D world;
  return world;
}

void PhysicsWorld3D::AddBody(Rigidbody& body) {
  if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
}

void PhysicsWorld3D::RemoveBody(Rigidbody& body) { std::erase(bodies_, &body); }

void PhysicsWorld3D::Attach(Collider& collider, std::uint64_t& order) {
  if (std::find(colliders_.begin(), colliders_.end(), &collider) != colliders_.end()) return;
  if (order == 0) order = nextOrder_++;
  // Keeps the list ascending when a collider returns: with 1 and 3 present, 2 goes in before 3.
  auto at = std::find_if(colliders_.begin(), colliders_.end(), [&](Collider* c) { return c->order() > order; });
  colliders_.insert(at, &collider);
}

void PhysicsWorld3D::Detach(Collider& collider) {
  std::erase(colliders_, &collider);
  const std::uint64_t order = collider.order();
  // Forgetting its pairs makes a collider that is enabled again while overlapping count as a new
  // contact.
  std::erase_if(touching_, [&](const Pair& p) { return p.first == order || p.second == order; });
}

void PhysicsWorld3D::Reset() {
  bodies_.clear();
  colliders_.clear();
  touching_.clear();
  nextOrder_ = 1;
  gravity = {0, -9.81f, 0};
}

void PhysicsWorld3D::MoveBodies(float seconds) {
  const std::vector<Rigidbody*> bodies = bodies_;
  for (Rigidbody* body : bodies) {
    if (!body->isActiveAndEnabled()) continue;
    Vector3 v = body->velocity();
    if (body->useGravity && !body->isKinematic) {
      // Velocity changes before position: from rest, 0.1 s at -9.81 gives -0.981, and the body
      // already falls 0.0981 in this step. Kinematic bodies skip gravity but still move by their
      // velocity.
      v = v + gravity * seconds;
      body->SetVelocity(v);
    }
    if (!(v == Vector3{})) body->transform().SetPosition(body->transform().position() + v * seconds);
  }
}

std::vector<std::pair<Collider*, Collider*>> PhysicsWorld3D::NewContacts() {
  struct Placed {
    Collider* collider;
    Rigidbody* body;
    Shape shape;
  };
  std::vector<Placed> placed;
  placed.reserve(colliders_.size());
  // Body and shape are looked up once per collider here, not again for each pair.
  for (Collider* c : colliders_)
    if (c->isActiveAndEnabled()) placed.push_back({c, c->attachedRigidbody(), ShapeOf(*c)});
  std::set<Pair> now;
  std::vector<std::pair<Collider*, Collider*>> fresh;
  for (std::size_t i = 0; i < placed.size(); ++i)
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      const Placed &a = placed[i], &b = placed[j];
      // At least one side needs a body, and colliders sharing a body never touch each other.
      if ((!a.body && !b.body) || a.body == b.body || !Overlaps(a.shape, b.shape)) continue;
      // The list is ascending and j follows i, so the lower order comes first and a pair has the
      // same key in every step.
      const Pair key{a.collider->order(), b.collider->order()};
      now.insert(key);
      if (!touching_.count(key)) fresh.emplace_back(a.collider, b.collider);
    }
  // Replacing the whole set drops separated pairs, so touching again is reported again.
  touching_ = std::move(now);
  return fresh;
}

void PhysicsWorld3D::Step(double seconds) {
  if (bodies_.empty()) {  // nothing moves, and colliders on no body never touch
    touching_.clear();
    return;
  }
  MoveBodies(static_cast<float>(seconds));
  // Handlers may destroy colliders, so the pairs are held as handles and checked again before each
  // is told.
  std::vector<std::pair<Handle<Collider>, Handle<Collider>>> contacts;
  for (auto [a, b] : NewContacts()) contacts.emplace_back(MakeHandle(a), MakeHandle(b));
  for (const auto& [a, b] : contacts) {
    if (!a || !b) continue;
    const bool trigger = a->isTrigger || b->isTrigger;
    Tell(a, b, trigger);  // colliders are in order: a was enabled first
    Tell(b, a, trigger);
  }
}

bool PhysicsWorld3D::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) const {
  hit = {};
  // Unit length makes distances world units: with direction (0,0,2), a surface 5 away reports 5,
  // not 2.5.
  const Ray unit{ray.origin, ray.direction.normalized()};
  if (unit.direction == Vector3{}) return false;
  for (Collider* c : colliders_) {
    if (!c->isActiveAndEnabled() || !LayerMask::Contains(layerMask, c->gameObject().layer())) continue;
    float distance = 0;
    const bool enters = std::visit(
        [&](const auto& shape) {
          if constexpr (std::is_same_v<std::decay_t<decltype(shape)>, std::monostate>)
            return false;
          else
            return RayEnters(shape, unit, distance);
        },
        ShapeOf(*c));
    // The limit is inclusive: a hit exactly at maxDistance counts.
    if (enters && distance <= maxDistance && (!hit || distance < hit.distance))  // ties keep the earlier
      hit = {c, unit.GetPoint(distance), distance};
  }
  return static_cast<bool>(hit);
}

// ---- settings --------------------------------------------------------------

Vector3 Physics::gravity() { return PhysicsWorld3D::Get().gravity; }
void Physics::SetGravity(Vector3 gravity) { PhysicsWorld3D::Get().gravity = gravity; }
// Contact handlers run inside this call, before it returns.
void Physics::Simulate(double seconds) { PhysicsWorld3D::Get().Step(seconds); }
void Physics::Reset() { PhysicsWorld3D::Get().Reset(); }
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  return PhysicsWorld3D::Get().Raycast(ray, hit, maxDistance, layerMask);
}

}  // namespace engine
