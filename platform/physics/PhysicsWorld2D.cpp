#include "platform/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxOverlap.h"
#include "platform/physics/ContactHandlers.h"

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Parts thinner than this make no fixture (Box2D needs an area).
constexpr float kSmallestPart = 1e-4f;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 XY(Vector3 v) { return {v.x, v.y}; }

Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

Rigidbody2D* RigidbodyOf(b2Body* body) {
  return body ? reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer) : nullptr;
}

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

void Tell(const Handle<Collider2D>& self, const Handle<Collider2D>& other, bool enter) {
  TellHandlers<ITriggerHandler2D>(self, other, [enter](ITriggerHandler2D& handler, Collider2D& with) {
    if (enter)
      handler.OnTriggerEnter2D(with);
    else
      handler.OnTriggerExit2D(with);
  });
}

}  // namespace

PhysicsWorld2D& PhysicsWorld2D::Get() {
  static PhysicsWorld2D world;
  return world;
}

PhysicsWorld2D::PhysicsWorld2D() { Reset(); }

void PhysicsWorld2D::Reset() {
  for (Rigidbody2D* rb : bodies_) rb->body_ = nullptr;
  for (Collider2D* c : colliders_) {
    c->fixtures_.clear();
    c->ownBody_ = nullptr;
    c->carrier_ = nullptr;
    c->built_ = {};
    c->attached_ = false;
  }
  bodies_.clear();
  colliders_.clear();
  events_.clear();
  pairs_.clear();
  stillContacts_.clear();
  BodiesChanged();
  gravity_ = {0, -9.81f};
  world_ = std::make_unique<b2World>(ToB2(gravity_));
  world_->SetContactListener(this);
}

void PhysicsWorld2D::SetGravity(Vector2 gravity) {
  gravity_ = gravity;
  world_->SetGravity(ToB2(gravity));
}

// ---- bodies ----------------------------------------------------------------

void PhysicsWorld2D::AddBody(Rigidbody2D& rb) {
  if (rb.body_) return;
  b2BodyDef def;
  def.type = ToB2(rb.bodyType);
  rb.pose_ = rb.transform().position();
  def.position = ToB2(XY(rb.pose_));
  def.linearVelocity = ToB2(rb.velocity_);
  def.gravityScale = rb.gravityScale;
  def.fixedRotation = true;
  def.allowSleep = false;  // a sleeping body would miss contacts with objects moved onto it
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = world_->CreateBody(&def);
  rb.appliedMass_ = -1;
  bodies_.push_back(&rb);
  BodiesChanged();
  ReattachUnder(rb);
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rb) {
  if (!rb.body_) return;
  rb.velocity_ = {rb.body_->GetLinearVelocity().x, rb.body_->GetLinearVelocity().y};
  std::vector<Collider2D*> moved;
  for (Collider2D* c : colliders_)
    if (c->built_.body == rb.body_) {
      for (b2Fixture* f : c->fixtures_) EndStillContactsOf(f);
      c->fixtures_.clear();  // the body takes its fixtures with it
      c->built_ = {};
      moved.push_back(c);
    }
  world_->DestroyBody(rb.body_);
  rb.body_ = nullptr;
  std::erase(bodies_, &rb);
  BodiesChanged();
  for (Collider2D* c : moved)
    if (c->isActiveAndEnabled()) SyncCollider(*c);
}

void PhysicsWorld2D::ReattachUnder(Rigidbody2D& rb) {
  for (Collider2D* c : colliders_)
    for (GameObject* o = &c->gameObject(); o; o = o->parent())
      if (o == &rb.gameObject()) {
        SyncCollider(*c);
        break;
      }
}

void PhysicsWorld2D::SyncBody(Rigidbody2D& rb) {
  b2Body* body = rb.body_;
  Vector3 now = rb.place_.Of(rb.transform()).position;
  if (now.x != rb.pose_.x || now.y != rb.pose_.y) {  // moved by setting its position
    body->SetTransform(ToB2(XY(now)), 0);
    body->SetAwake(true);
  }
  rb.pose_ = now;
  if (body->GetType() != ToB2(rb.bodyType)) body->SetType(ToB2(rb.bodyType));
  if (body->GetGravityScale() != rb.gravityScale) body->SetGravityScale(rb.gravityScale);
  if (rb.appliedMass_ != rb.mass && body->GetType() == b2_dynamicBody) {
    b2MassData mass;
    body->GetMassData(&mass);
    mass.mass = std::max(rb.mass, kSmallestPart);
    body->SetMassData(&mass);
    rb.appliedMass_ = rb.mass;
  }
}

// ---- colliders -------------------------------------------------------------

void PhysicsWorld2D::Attach(Collider2D& collider) {
  if (collider.attached_) return;
  if (collider.id_ == 0) collider.id_ = nextColliderId_++;
  collider.attached_ = true;
  syncKnown_ = false;
  auto at = std::find_if(colliders_.begin(), colliders_.end(), [&](Collider2D* c) { return c->id_ > collider.id_; });
  colliders_.insert(at, &collider);
  SyncCollider(collider);
}

void PhysicsWorld2D::Detach(Collider2D& collider) {
  if (!collider.attached_) return;
  collider.attached_ = false;
  syncKnown_ = false;
  DestroyFixtures(collider);
  if (collider.ownBody_) world_->DestroyBody(collider.ownBody_);
  collider.ownBody_ = nullptr;
  std::erase(colliders_, &collider);
}

Rigidbody2D* PhysicsWorld2D::CarrierOf(Collider2D& collider) {
  const std::uint64_t hierarchy = GameObject::HierarchyVersion();
  if (collider.carrierKnownAt_ == hierarchy && collider.carrierBodiesAt_ == bodiesVersion_) return collider.carrier_;
  collider.carrier_ = nullptr;
  for (GameObject* o = &collider.gameObject(); o && !collider.carrier_; o = o->parent())
    if (auto* rb = o->GetComponent<Rigidbody2D>(); rb && rb->body_) collider.carrier_ = rb;
  collider.carrierKnownAt_ = hierarchy;
  collider.carrierBodiesAt_ = bodiesVersion_;
  return collider.carrier_;
}

b2Body* PhysicsWorld2D::HomeOf(Collider2D& collider, Vector3 at) {
  if (Rigidbody2D* rb = CarrierOf(collider)) {
    if (collider.ownBody_) {
      DestroyFixtures(collider);
      world_->DestroyBody(collider.ownBody_);
      collider.ownBody_ = nullptr;
    }
    return rb->body_;
  }
  if (!collider.ownBody_) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(XY(at));
    collider.ownBody_ = world_->CreateBody(&def);
  } else if (b2Vec2 p = collider.ownBody_->GetPosition(); p.x != at.x || p.y != at.y) {
    collider.ownBody_->SetTransform(ToB2(XY(at)), 0);
  }
  return collider.ownBody_;
}

void PhysicsWorld2D::SyncCollider(Collider2D& collider) {
  const WorldPlace::Place& place = collider.place_.Of(collider.transform());
  const Vector3 at = place.position;
  b2Body* home = HomeOf(collider, at);
  Rigidbody2D* rb = RigidbodyOf(home);
  Collider2D::Built wanted;
  wanted.body = home;
  if (rb) {
    // A body on the collider's own object stands where the collider does.
    const bool ownObject = &rb->gameObject() == &collider.gameObject();
    wanted.origin = XY(at) - XY(ownObject ? at : rb->place_.Of(rb->transform()).position);
  }
  wanted.scale = place.scale;
  wanted.offset = collider.offset;
  wanted.isTrigger = collider.isTrigger;
  wanted.shape = collider.Parts();
  collider.syncedExtent_ = collider.Extent();
  if (wanted == collider.built_) return;
  DestroyFixtures(collider);
  BuildFixtures(collider, wanted);
  if (rb) rb->appliedMass_ = -1;  // new fixtures reset the body's mass
}

void PhysicsWorld2D::BuildFixtures(Collider2D& collider, const Collider2D::Built& wanted) {
  collider.built_ = wanted;
  float sx = std::fabs(wanted.scale.x), sy = std::fabs(wanted.scale.y);
  for (const ColliderPart& part : collider.Parts()) {
    Vector2 center = wanted.origin + Vector2{(wanted.offset.x + part.center.x) * wanted.scale.x,
                                           (wanted.offset.y + part.center.y) * wanted.scale.y};
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (part.kind == ColliderPart::Kind::Box) {
      float hx = std::fabs(part.size.x) * sx / 2, hy = std::fabs(part.size.y) * sy / 2;
      if (hx < kSmallestPart || hy < kSmallestPart) continue;
      box.SetAsBox(hx, hy, ToB2(center), 0);
      def.shape = &box;
    } else {
      circle.m_radius = std::fabs(part.size.x) * std::max(sx, sy) / 2;
      if (circle.m_radius < kSmallestPart) continue;
      circle.m_p = ToB2(center);
      def.shape = &circle;
    }
    def.isSensor = wanted.isTrigger;
    def.density = 1;
    def.friction = 0;  // bodies are moved by their velocity, not dragged along by friction
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider.fixtures_.push_back(wanted.body->CreateFixture(&def));
  }
}

void PhysicsWorld2D::DestroyFixtures(Collider2D& collider) {
  for (b2Fixture* f : collider.fixtures_) {
    EndStillContactsOf(f);
    f->GetBody()->DestroyFixture(f);
  }
  collider.fixtures_.clear();
  collider.built_ = {};
}

// ---- step ------------------------------------------------------------------

void PhysicsWorld2D::Sync() {
  for (Rigidbody2D* rb : bodies_) SyncBody(*rb);
  for (Collider2D* c : colliders_) SyncCollider(*c);
  NoteSynced();
}

// What SyncBody applies is applied (a new fixture asks for the mass again).
inline bool PhysicsWorld2D::SettingsApplied(const Rigidbody2D& rb) {
  const b2Body& body = *rb.body_;
  return body.GetType() == ToB2(rb.bodyType) && body.GetGravityScale() == rb.gravityScale &&
         (rb.appliedMass_ == rb.mass || body.GetType() != b2_dynamicBody);
}

// The collider's own settings are those of its last sync (its place is the transforms' part).
inline bool PhysicsWorld2D::ShapeBuilt(const Collider2D& collider) {
  const Collider2D::Built& built = collider.built_;
  return built.offset == collider.offset && built.isTrigger == collider.isTrigger &&
         collider.syncedExtent_ == collider.Extent();
}

// Bodies first, as in Sync: a collider's place on its body reads the body's place.
void PhysicsWorld2D::SyncChanged() {
  if (!SameSet()) return Sync();
  // Mostly nothing moved since the last sync (the queries of a frame): the plain look
  // at the values, which stops at the first change, tells so without marking moves.
  if (synced_.ValuesHold()) return SyncSettingsChanged();
  const bool moved = synced_.FindMoves();
  for (std::size_t i = 0; i < bodies_.size(); ++i)
    if ((moved && synced_.Moved(bodyAt_[i])) || !SettingsApplied(*bodies_[i])) SyncBody(*bodies_[i]);
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D& collider = *colliders_[i];
    const bool rebuild = moved && synced_.Moved(colliderAt_[i]) && !RidesItsBody(collider, colliderAt_[i]);
    if (rebuild || !ShapeBuilt(collider)) SyncCollider(collider);
  }
  if (moved) synced_.Refresh();
}

// No transform moved: only what a body's or collider's own settings changed.
void PhysicsWorld2D::SyncSettingsChanged() {
  for (Rigidbody2D* rb : bodies_)
    if (!SettingsApplied(*rb)) SyncBody(*rb);
  for (Collider2D* collider : colliders_)
    if (!ShapeBuilt(*collider)) SyncCollider(*collider);
}

// A collider on its body's own object that only moved (neither it nor a parent turned
// or scaled) stands where it stood on the body: the body's sync, just before, moved its
// fixtures with it (the bodies under the moving camera).
bool PhysicsWorld2D::RidesItsBody(Collider2D& collider, std::size_t at) {
  const Rigidbody2D* carrier = CarrierOf(collider);
  return !synced_.Reshaped(at) && carrier && &carrier->gameObject() == &collider.gameObject() &&
         collider.built_.body == carrier->body_;
}

// Every body and collider noted is still attached (a detach forgets the notes), so
// their objects exist.
bool PhysicsWorld2D::SameSet() {
  return syncKnown_ && (synced_.SameHierarchy() || synced_.SameParents());
}

void PhysicsWorld2D::NoteSynced() {
  synced_.Clear();
  bodyAt_.clear();
  colliderAt_.clear();
  for (const Rigidbody2D* rb : bodies_) bodyAt_.push_back(synced_.Add(rb->transform()));
  for (const Collider2D* c : colliders_) colliderAt_.push_back(synced_.Add(c->transform()));
  syncKnown_ = true;
}

// After the step's sync, only the step wrote positions: each moving body's object
// took its body's place. A sync now would find each such body where its object
// stands, and a collider on the body's own object still at the body's origin, so
// neither needs one. Anything else under a moved object (a collider or body on a
// child) is left to the next sync.
void PhysicsWorld2D::NoteFollowed() {
  if (!SameSet() || !synced_.FindMoves()) return;
  const auto followed = [&](std::size_t at) {
    return !synced_.Moved(at) ||
           (synced_.Changed(at) && (synced_.ParentOf(at) == TransformWatch::kNone || !synced_.Moved(synced_.ParentOf(at))));
  };
  for (std::size_t at : bodyAt_)
    if (!followed(at)) return;
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    const Rigidbody2D* carrier = colliders_[i]->attachedRigidbody();
    const bool onCarrier = carrier && &carrier->gameObject() == &colliders_[i]->gameObject();
    if (synced_.Moved(colliderAt_[i]) && !(onCarrier && followed(colliderAt_[i]))) return;
  }
  synced_.Refresh();
}

void PhysicsWorld2D::Step(double seconds) {
  if (empty() && events_.empty()) return;
  SyncChanged();
  world_->Step(static_cast<float>(seconds), kVelocityIterations, kPositionIterations);
  for (Rigidbody2D* rb : bodies_) {
    if (rb->body_->GetType() == b2_staticBody) continue;
    b2Vec2 p = rb->body_->GetPosition();
    Vector3 now = rb->place_.Of(rb->transform()).position;
    if (p.x != now.x || p.y != now.y) {
      rb->transform().SetPosition({p.x, p.y, now.z});
      now = rb->place_.Of(rb->transform()).position;
    }
    rb->pose_ = now;
  }
  NoteFollowed();
  FindStillContacts();
  Dispatch();
}

void PhysicsWorld2D::Queue(b2Contact* contact, bool begin) {
  Queue(contact->GetFixtureA(), contact->GetFixtureB(), begin);
}

void PhysicsWorld2D::Queue(b2Fixture* fa, b2Fixture* fb, bool begin) {
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  bool trigger = fa->IsSensor() || fb->IsSensor();
  events_.push_back({MakeHandle(a), MakeHandle(b), a->id_, b->id_, begin, trigger});
}

// Every trigger fixture on a body that is not dynamic looks for fixtures of other such
// bodies overlapping it now; pairs that began or ended since the last step are queued.
void PhysicsWorld2D::FindStillContacts() {
  const auto part = [](const Collider2D& c, const b2Fixture* f) {
    return static_cast<std::size_t>(std::find(c.fixtures_.begin(), c.fixtures_.end(), f) - c.fixtures_.begin());
  };
  CollectStillFixtures();
  std::vector<StillContact>& now = stillFound_;
  now.clear();
  for (const StillFixture& mine : stillFixtures_) {
    b2Fixture* f = mine.fixture;
    if (!f->IsSensor()) continue;
    for (b2Fixture* g : StillNear(*f)) {
      if (g->GetBody() == f->GetBody() || !FixturesOverlap(*f, *g)) continue;
      const Collider2D& other = *ColliderOf(g);
      const auto self = std::make_pair(mine.collider->id_, mine.part), seen = std::make_pair(other.id_, part(other, g));
      if (self < seen)
        now.push_back({{self.first, self.second, seen.first, seen.second}, {f, g}});
      else
        now.push_back({{seen.first, seen.second, self.first, self.second}, {g, f}});
    }
  }
  // A pair of two triggers is found from both sides, the same both times.
  const auto byKey = [](const StillContact& a, const StillContact& b) { return a.first < b.first; };
  std::sort(now.begin(), now.end(), byKey);
  now.erase(std::unique(now.begin(), now.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
            now.end());
  const auto among = [&](const std::vector<StillContact>& list, const StillContact& c) {
    return std::binary_search(list.begin(), list.end(), c, byKey);
  };
  for (const StillContact& c : now)
    if (!among(stillContacts_, c)) Queue(c.second.first, c.second.second, true);
  for (const StillContact& c : stillContacts_)
    if (!among(now, c)) Queue(c.second.first, c.second.second, false);
  std::swap(stillContacts_, now);
}

void PhysicsWorld2D::CollectStillFixtures() {
  stillFixtures_.clear();
  for (Collider2D* c : colliders_)
    for (std::size_t i = 0; i < c->fixtures_.size(); ++i)
      if (c->fixtures_[i]->GetBody()->GetType() != b2_dynamicBody) stillFixtures_.push_back({c->fixtures_[i], c, i});
}

// The still fixtures whose bounds come near the fixture's: while there are few, a look
// along their list, which costs less than the broad phase's walk; else the broad phase.
// Either finds every fixture the overlap test could pass (shapes lie inside their
// bounds, and that test counts a gap of some 1e-6 as touching: the margin, the broad
// phase's own, is wider).
const std::vector<b2Fixture*>& PhysicsWorld2D::StillNear(const b2Fixture& fixture) {
  constexpr std::size_t kFewStillFixtures = 32;
  constexpr float kMargin = b2_aabbExtension;
  near_.clear();
  b2AABB bounds = fixture.GetAABB(0);
  bounds.lowerBound -= b2Vec2(kMargin, kMargin);
  bounds.upperBound += b2Vec2(kMargin, kMargin);
  if (stillFixtures_.size() > kFewStillFixtures) {
    struct Collect : b2QueryCallback {
      std::vector<b2Fixture*>* found;
      bool ReportFixture(b2Fixture* f) override {
        if (f->GetBody()->GetType() != b2_dynamicBody) found->push_back(f);
        return true;
      }
    } collect;
    collect.found = &near_;
    world_->QueryAABB(&collect, bounds);
    return near_;
  }
  for (const StillFixture& other : stillFixtures_)
    if (b2TestOverlap(bounds, other.fixture->GetAABB(0))) near_.push_back(other.fixture);
  return near_;
}

void PhysicsWorld2D::EndStillContactsOf(b2Fixture* fixture) {
  std::erase_if(stillContacts_, [&](const StillContact& c) {
    if (c.second.first != fixture && c.second.second != fixture) return false;
    Queue(c.second.first, c.second.second, false);
    return true;
  });
}

// Fixture contacts become collider contacts: a capsule's parts may touch a box at
// once, and the pair counts as one contact from the first touch to the last. The
// events of a step are counted first and each pair is told once what changed, so
// a collider passing from one part to another within a step stays in contact.
void PhysicsWorld2D::Dispatch() {
  struct Change {
    const ContactEvent* first;
    int before;
  };
  const std::vector<ContactEvent> events = std::exchange(events_, {});
  std::vector<std::pair<std::pair<std::uint64_t, std::uint64_t>, Change>> changes;
  for (const ContactEvent& e : events) {
    const std::pair<std::uint64_t, std::uint64_t> key = std::minmax(e.idA, e.idB);
    auto seen = std::find_if(changes.begin(), changes.end(), [&](const auto& c) { return c.first == key; });
    auto it = pairs_.find(key);
    if (seen == changes.end()) changes.push_back({key, {&e, it == pairs_.end() ? 0 : it->second.touching}});
    if (e.begin) {
      PairState& pair = pairs_[key];
      if (pair.touching++ == 0) pair.trigger = e.trigger;
    } else if (it != pairs_.end() && it->second.touching > 0) {
      --it->second.touching;
    }
  }
  for (const auto& [key, change] : changes) {
    auto it = pairs_.find(key);
    const int after = it == pairs_.end() ? 0 : it->second.touching;
    const bool trigger = it == pairs_.end() ? change.first->trigger : it->second.trigger;
    if (it != pairs_.end() && after == 0) pairs_.erase(it);
    if ((change.before > 0) == (after > 0) || !trigger) continue;
    const ContactEvent& e = *change.first;
    const bool begin = after > 0;
    bool aFirst = e.idA < e.idB;  // the collider enabled first hears first
    Tell(aFirst ? e.a : e.b, aFirst ? e.b : e.a, begin);
    Tell(aFirst ? e.b : e.a, aFirst ? e.a : e.b, begin);
  }
}

}  // namespace engine
