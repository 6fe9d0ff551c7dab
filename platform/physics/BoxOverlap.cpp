#include "platform/physics/BoxOverlap.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A shape's core (the shape without its rounded skin) as a box or a point, in world units.
struct Core {
  b2Vec2 low, high;
  float radius;
};

bool Upright(const b2Transform& xf) { return xf.q.s == 0 && xf.q.c == 1; }

// A four-cornered polygon whose sides run along the axes, as SetAsBox builds with no angle.
bool UprightBox(const b2PolygonShape& polygon) {
  const b2Vec2* v = polygon.m_vertices;
  return polygon.m_count == 4 && v[0].x == v[3].x && v[1].x == v[2].x && v[0].y == v[1].y && v[2].y == v[3].y;
}

bool CoreOf(const b2Fixture& fixture, Core& core) {
  const b2Transform& xf = fixture.GetBody()->GetTransform();
  if (!Upright(xf)) return false;
  const b2Shape& shape = *fixture.GetShape();
  if (shape.GetType() == b2Shape::e_circle) {
    const b2Vec2 center = xf.p + static_cast<const b2CircleShape&>(shape).m_p;
    core = {center, center, shape.m_radius};
    return true;
  }
  if (shape.GetType() != b2Shape::e_polygon) return false;
  const auto& polygon = static_cast<const b2PolygonShape&>(shape);
  if (!UprightBox(polygon)) return false;
  const b2Vec2* v = polygon.m_vertices;
  core = {xf.p + b2Vec2{std::min(v[0].x, v[1].x), std::min(v[0].y, v[2].y)},
          xf.p + b2Vec2{std::max(v[0].x, v[1].x), std::max(v[0].y, v[2].y)}, shape.m_radius};
  return true;
}

// How far two spans along one axis reach into each other; less than 0 where they lie apart.
float Depth(float lowA, float highA, float lowB, float highB) { return std::min(highA, highB) - std::max(lowA, lowB); }

float Largest(b2Vec2 a, b2Vec2 b) { return std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y)}); }

}  // namespace

BoxOverlap PlainBoxOverlap(const b2Fixture& fixture, b2Vec2 low, b2Vec2 high, float radius) {
  Core core;
  if (!CoreOf(fixture, core)) return BoxOverlap::Unsure;
  const float depthX = Depth(core.low.x, core.high.x, low.x, high.x);
  const float depthY = Depth(core.low.y, core.high.y, low.y, high.y);
  const float dx = std::max(0.0f, -depthX), dy = std::max(0.0f, -depthY);
  const float gap2 = dx * dx + dy * dy;
  // Wider than any rounding of the sums, Box2D's included, at these distances from 0.
  const float doubt = 1e-3f + 1e-5f * std::max(Largest(core.low, core.high), Largest(low, high));
  const float reach = core.radius + radius;
  if (depthX > doubt && depthY > doubt) return BoxOverlap::Yes;
  if (reach > doubt && gap2 < (reach - doubt) * (reach - doubt)) return BoxOverlap::Yes;
  if (gap2 > (reach + doubt) * (reach + doubt)) return BoxOverlap::No;
  return BoxOverlap::Unsure;
}

}  // namespace engine
