#pragma once
// The Box2D world behind the 2D physics components; only the physics sources include
// this. Box2D integrates the bodies, resolves solid contacts and finds overlaps; this
// layer keeps bodies and fixtures in step with the objects, counts contacts per
// collider pair and turns them into trigger calls on the main thread after each step.
// Box2D makes no contacts where neither body is dynamic; trigger contacts there are
// found here, by testing overlaps after each step.

#include <box2d/box2d.h>

#include <cstdint>
#include <cstddef>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

class PhysicsWorld2D : public b2ContactListener {
 public:
  static PhysicsWorld2D& Get();

  void AddBody(Rigidbody2D& rb);
  void RemoveBody(Rigidbody2D& rb);
  void Attach(Collider2D& collider);
  void Detach(Collider2D& collider);

  // Bodies to their objects' positions, fixtures rebuilt where their collider changed.
  void Sync();
  void Step(double seconds);
  void Reset();

  b2World& world() { return *world_; }
  Vector2 gravity() const { return gravity_; }
  void SetGravity(Vector2 gravity);
  bool empty() const { return colliders_.empty() && bodies_.empty(); }
  // Colliders sort by this in the order they were first enabled.
  std::uint64_t CreationOrder(const Collider2D& collider) const { return collider.id_; }

  void BeginContact(b2Contact* contact) override { Queue(contact, true); }
  void EndContact(b2Contact* contact) override { Queue(contact, false); }

 private:
  PhysicsWorld2D();
  struct ContactEvent {
    Handle<Collider2D> a, b;
    std::uint64_t idA, idB;
    bool begin;
    bool trigger;
  };
  struct PairState {
    int touching = 0;
    bool trigger = false;
  };

  void Queue(b2Contact* contact, bool begin);
  void Queue(b2Fixture* a, b2Fixture* b, bool begin);
  void Dispatch();
  // Overlaps of trigger fixtures where neither body is dynamic, queued as contacts
  // begin and end; a fixture about to go ends its own.
  void FindStillContacts();
  void EndStillContactsOf(b2Fixture* fixture);
  void SyncBody(Rigidbody2D& rb);
  void SyncCollider(Collider2D& collider);
  void BuildFixtures(Collider2D& collider, const Collider2D::Built& wanted);
  void DestroyFixtures(Collider2D& collider);
  b2Body* HomeOf(Collider2D& collider);
  void ReattachUnder(Rigidbody2D& rb);

  std::unique_ptr<b2World> world_;
  Vector2 gravity_{0, -9.81f};
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::uint64_t nextColliderId_ = 1;
  std::vector<ContactEvent> events_;
  std::map<std::pair<std::uint64_t, std::uint64_t>, PairState> pairs_;
  // Fixture pairs touching without a dynamic body, by collider id and part index of
  // each side (the lower first), so they are found and ended in a stable order.
  using StillKey = std::tuple<std::uint64_t, std::size_t, std::uint64_t, std::size_t>;
  std::map<StillKey, std::pair<b2Fixture*, b2Fixture*>> stillContacts_;
};

}  // namespace engine
