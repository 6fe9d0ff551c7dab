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
#include "platform/engine/TransformWatch.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

class PhysicsWorld2D : public b2ContactListener {
 public:
  static PhysicsWorld2D& Get();

  void AddBody(Rigidbody2D& rb);
  void RemoveBody(Rigidbody2D& rb);
  // A body component went away: colliders look for their body again.
  void BodiesChanged() {
    ++bodiesVersion_;
    syncKnown_ = false;
  }
  void Attach(Collider2D& collider);
  void Detach(Collider2D& collider);

  // Bodies to their objects' positions, fixtures rebuilt where their collider changed.
  void Sync();
  // The same for what changed since the last sync only: every body and collider when
  // one came or went or one's transform has a new parent; else those whose transform
  // or a parent's moved, or whose own settings changed. A query in a frame in which
  // nothing moved syncs nothing.
  void SyncChanged();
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
  void CollectStillFixtures();
  const std::vector<b2Fixture*>& StillNear(const b2Fixture& fixture);
  // The same bodies and colliders as at the last sync, under the same parents.
  bool SameSet();
  // Notes what a whole sync read (synced_, with each body's and collider's place in it).
  void NoteSynced();
  // After a step: objects that only followed their bodies need no sync (see there).
  void NoteFollowed();
  void SyncSettingsChanged();
  // Whether a moved collider keeps its fixtures as they are (see there).
  bool RidesItsBody(Collider2D& collider, std::size_t at);
  static bool SettingsApplied(const Rigidbody2D& rb);
  static bool ShapeBuilt(const Collider2D& collider);
  void SyncBody(Rigidbody2D& rb);
  void SyncCollider(Collider2D& collider);
  void BuildFixtures(Collider2D& collider, const Collider2D::Built& wanted);
  void DestroyFixtures(Collider2D& collider);
  // The body a collider belongs to: its carrier's, else its own static body, placed at.
  b2Body* HomeOf(Collider2D& collider, Vector3 at);
  // The nearest enabled Rigidbody2D on the collider's object or a parent, or null.
  Rigidbody2D* CarrierOf(Collider2D& collider);
  void ReattachUnder(Rigidbody2D& rb);

  std::unique_ptr<b2World> world_;
  Vector2 gravity_{0, -9.81f};
  std::vector<Rigidbody2D*> bodies_;
  std::uint64_t bodiesVersion_ = 1;  // moves on whenever a body is made or removed
  std::vector<Collider2D*> colliders_;
  std::uint64_t nextColliderId_ = 1;
  // Every body's and collider's transform and its parents, as the last sync read them,
  // and where each body's and collider's own transform stands in it (in the order of
  // bodies_ and colliders_); not known after a collider or body came or went.
  TransformWatch synced_;
  std::vector<std::size_t> bodyAt_, colliderAt_;
  bool syncKnown_ = false;
  std::vector<ContactEvent> events_;
  std::map<std::pair<std::uint64_t, std::uint64_t>, PairState> pairs_;
  // Fixture pairs touching without a dynamic body, by collider id and part index of
  // each side (the lower first), so they are found and ended in a stable order.
  using StillKey = std::tuple<std::uint64_t, std::size_t, std::uint64_t, std::size_t>;
  using StillContact = std::pair<StillKey, std::pair<b2Fixture*, b2Fixture*>>;
  std::vector<StillContact> stillContacts_;  // sorted by key
  // Buffers of the search, kept from step to step so that it allocates nothing.
  struct StillFixture {
    b2Fixture* fixture;
    const Collider2D* collider;
    std::size_t part;  // its place among the collider's fixtures
  };
  std::vector<StillFixture> stillFixtures_;  // every fixture on a body that is not dynamic
  std::vector<StillContact> stillFound_;
  std::vector<b2Fixture*> near_;
};

}  // namespace engine
