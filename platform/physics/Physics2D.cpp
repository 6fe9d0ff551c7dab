/*
 * Answers box, point and ray queries on the Box2D world and passes settings, steps and resets on
 * to PhysicsWorld2D. Box and point queries share Query, which syncs the world, gathers candidate
 * fixtures by their bounds, applies an exact test and returns colliders in creation order. Raycast
 * begins with a point query, and that also brings the world up to date for the ray itself.
 * Fixtures lead back to their colliders through the user data pointer.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxOverlap.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace engine {

namespace {

// The attached colliders whose fixtures' bounds touch the box, each once.
template <class Test>
std::vector<Collider2D*> Query(Vector2 low, Vector2 high, Test test) {
  // The fixtures the broad phase reports, in a list kept between queries.
  struct Collect : b2QueryCallback {
    std::vector<b2Fixture*> fixtures;
    bool ReportFixture(b2Fixture* fixture) override {
      fixtures.push_back(fixture);
      // Returning true tells Box2D to carry on, so every candidate is gathered before any is
      // tested.
      return true;
    }
  };
  // Being shared by all calls of this instantiation, the list must not be refilled while the loop
  // below walks it, so a test must not start the same query again.
  static Collect collect;
  collect.fixtures.clear();
  PhysicsWorld2D& physics = PhysicsWorld2D::Get();
  // Has to come before the broad phase is asked, or objects moved since the last sync would be
  // looked for at their old places.
  physics.SyncChanged();
  b2AABB box;
  box.lowerBound = {low.x, low.y};
  box.upperBound = {high.x, high.y};
  physics.world().QueryAABB(&collect, box);
  std::vector<Collider2D*> found;
  found.reserve(collect.fixtures.size());
  for (b2Fixture* f : collect.fixtures) {
    auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
    // A collider already found needs no test of its other parts.
    if (std::find(found.begin(), found.end(), c) == found.end() && test(*f)) found.push_back(c);
  }
  // The broad phase reports in the order of its tree, which means nothing to callers; sorting
  // makes results repeatable and lets OverlapBox take the front as the first created.
  std::sort(found.begin(), found.end(),
            [&](Collider2D* a, Collider2D* b) { return physics.CreationOrder(*a) < physics.CreationOrder(*b); });
  return found;
}

RaycastHit2D HitAtPoint(Vector2 point) {
  b2Vec2 p{point.x, point.y};
  auto found = Query(point, point, [&](b2Fixture& f) { return f.TestPoint(p); });
  if (found.empty()) return {};
  // min_element keeps the first of equal elements, so at the same z the collider created first
  // wins, thanks to the sort in Query.
  auto nearest = std::min_element(found.begin(), found.end(), [](Collider2D* a, Collider2D* b) {
    return a->transform().position().z < b->transform().position().z;
  });
  return {*nearest, point, 0};
}

}  // namespace

Vector2 Physics2D::gravity() { return PhysicsWorld2D::Get().gravity(); }
void Physics2D::SetGravity(Vector2 gravity) { PhysicsWorld2D::Get().SetGravity(gravity); }

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size) {
  Vector2 half{std::fabs(size.x) / 2, std::fabs(size.y) / 2};
  // Keeps the box from collapsing to a line or point when a size is 0, as a polygon needs some
  // area.
  const b2Vec2 core{std::max(half.x, 1e-4f), std::max(half.y, 1e-4f)};
  // A polygon's skin, as Box2D gives the box below.
  const RoundedBox rounded{{point.x - core.x, point.y - core.y}, {point.x + core.x, point.y + core.y}, b2_polygonRadius};
  std::optional<b2PolygonShape> box;  // made only where the plain sums are unsure
  return Query(point - half, point + half, [&](b2Fixture& f) {
    switch (PlainBoxOverlap(f, rounded)) {
      case BoxOverlap::Yes: return true;
      case BoxOverlap::No: return false;
      default: break;
    }
    // Built at most once per query, directly in world coordinates, which is why the test pairs it
    // with an identity transform.
    if (!box) box.emplace().SetAsBox(core.x, core.y, {point.x, point.y}, 0);
    b2Transform identity;
    identity.SetIdentity();
    return b2TestOverlap(f.GetShape(), 0, &*box, 0, f.GetBody()->GetTransform(), identity);
  });
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size) {
  auto all = OverlapBoxAll(point, size);
  return all.empty() ? nullptr : all.front();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance) {
  // A collider already containing the origin is returned at distance 0, whatever the direction. A
  // zero direction has to stop here as well, since its length divides below.
  if (RaycastHit2D inside = HitAtPoint(origin); inside || (direction.x == 0 && direction.y == 0)) return inside;
  float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  // The end point must be finite, so an unlimited ray is cut at 1e6 units.
  float reach = std::isfinite(distance) ? distance : 1e6f;
  if (reach <= 0) return {};
  struct Closest : b2RayCastCallback {
    b2Fixture* fixture = nullptr;
    b2Vec2 point;
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2&, float fr) override {
      fixture = f;
      point = p;
      fraction = fr;
      return fr;  // clip the ray: only nearer fixtures are reported after this one
    }
  } closest;
  b2Vec2 from{origin.x, origin.y};
  // Dividing by the length makes reach count in world units: direction (0, 2) with distance 10
  // ends 10 units up, and a hit at fraction 0.3 is reported at distance 3.
  b2Vec2 to{origin.x + direction.x / length * reach, origin.y + direction.y / length * reach};
  PhysicsWorld2D::Get().world().RayCast(&closest, from, to);
  // No fixture was reported, so the ray met nothing and the result converts to false.
  if (!closest.fixture) return {};
  return {reinterpret_cast<Collider2D*>(closest.fixture->GetUserData().pointer), {closest.point.x, closest.point.y},
          closest.fraction * reach};
}

void Physics2D::Simulate(double seconds) { PhysicsWorld2D::Get().Step(seconds); }

void Physics2D::Reset() { PhysicsWorld2D::Get().Reset(); }

}  // namespace engine
