/*
 * Answers overlap questions with a few sums where rounding cannot change the result, and leaves
 * the rest to Box2D. A fixture is first reduced to a RoundedBox, which works only for circles and
 * axis-aligned boxes on unrotated bodies. PlainOverlap then compares the gap between two such
 * boxes with their summed radii, keeping a margin of doubt on both sides. FixturesOverlap calls
 * b2TestOverlap whenever either stage gives no clear answer.
 */
#include "platform/physics/BoxOverlap.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Compared exactly on purpose: the sums ignore rotation, so even a slightly turned body must go to
// Box2D.
bool Upright(const b2Transform& xf) { return xf.q.s == 0 && xf.q.c == 1; }

// A four-cornered polygon whose sides run along the axes, as SetAsBox builds with no angle.
bool UprightBox(const b2PolygonShape& polygon) {
  const b2Vec2* v = polygon.m_vertices;
  return polygon.m_count == 4 && v[0].x == v[3].x && v[1].x == v[2].x && v[0].y == v[1].y && v[2].y == v[3].y;
}

// How far two spans along one axis reach into each other; less than 0 where they lie apart.
float Depth(float lowA, float highA, float lowB, float highB) { return std::min(highA, highB) - std::max(lowA, lowB); }

float Largest(const RoundedBox& box) {
  return std::max({std::fabs(box.low.x), std::fabs(box.low.y), std::fabs(box.high.x), std::fabs(box.high.y)});
}

}  // namespace

std::optional<RoundedBox> RoundedBoxOf(const b2Fixture& fixture) {
  const b2Transform& xf = fixture.GetBody()->GetTransform();
  if (!Upright(xf)) return std::nullopt;
  const b2Shape& shape = *fixture.GetShape();
  if (shape.GetType() == b2Shape::e_circle) {
    const b2Vec2 center = xf.p + static_cast<const b2CircleShape&>(shape).m_p;
    return RoundedBox{center, center, shape.m_radius};
  }
  if (shape.GetType() != b2Shape::e_polygon) return std::nullopt;
  const auto& polygon = static_cast<const b2PolygonShape&>(shape);
  if (!UprightBox(polygon)) return std::nullopt;
  const b2Vec2* v = polygon.m_vertices;
  // UprightBox has made sure that corners 0 and 1 span the width and corners 0 and 2 the height;
  // min and max then make it irrelevant which corner comes first.
  return RoundedBox{xf.p + b2Vec2{std::min(v[0].x, v[1].x), std::min(v[0].y, v[2].y)},
                    xf.p + b2Vec2{std::max(v[0].x, v[1].x), std::max(v[0].y, v[2].y)}, shape.m_radius};
}

BoxOverlap PlainOverlap(const RoundedBox& a, const RoundedBox& b) {
  const float depthX = Depth(a.low.x, a.high.x, b.low.x, b.high.x);
  const float depthY = Depth(a.low.y, a.high.y, b.low.y, b.high.y);
  // A negative depth is a gap along that axis; overlapping spans count as a gap of 0.
  const float dx = std::max(0.0f, -depthX), dy = std::max(0.0f, -depthY);
  const float gap2 = dx * dx + dy * dy;
  // Wider than any rounding of the sums, Box2D's included, at these distances from 0.
  const float doubt = 1e-3f + 1e-5f * std::max(Largest(a), Largest(b));
  const float reach = a.radius + b.radius;
  // This needs real depth on both axes, which a circle never has because its box is a single
  // point; circles are settled by their radii below.
  if (depthX > doubt && depthY > doubt) return BoxOverlap::Yes;
  // Without the first condition, a reach smaller than the doubt would give a negative difference
  // whose square is positive, and could yield a false Yes. Two circles of radius 0.5 centred at x
  // 0 and 1 have doubt 0.00101 and gap2 1, between about 0.998 and 1.002, so they end as Unsure.
  // With centres at 0 and 3, gap2 is 9 and the answer is No.
  if (reach > doubt && gap2 < (reach - doubt) * (reach - doubt)) return BoxOverlap::Yes;
  if (gap2 > (reach + doubt) * (reach + doubt)) return BoxOverlap::No;
  return BoxOverlap::Unsure;
}

BoxOverlap PlainBoxOverlap(const b2Fixture& fixture, const RoundedBox& box) {
  const std::optional<RoundedBox> shape = RoundedBoxOf(fixture);
  return shape ? PlainOverlap(*shape, box) : BoxOverlap::Unsure;
}

bool FixturesOverlap(const b2Fixture& a, const b2Fixture& b) {
  if (const std::optional<RoundedBox> shape = RoundedBoxOf(a)) {
    const BoxOverlap plain = PlainBoxOverlap(b, *shape);
    if (plain != BoxOverlap::Unsure) return plain == BoxOverlap::Yes;
  }
  // Reached when either fixture has no RoundedBox or the gap lies within the doubt. Child index 0
  // is the only child a circle or polygon has.
  return b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0, a.GetBody()->GetTransform(), b.GetBody()->GetTransform());
}

}  // namespace engine
