#pragma once
// Whether two fixtures overlap, answered by plain sums where the answer is plain: both
// upright boxes or circles on unturned bodies, and the gap between them clearly inside
// or outside the reach of their rounded edges. Box2D's own distance test answers the
// rest (shapes that nearly touch, where its rounding decides, and turned ones), so the
// answer is always the one that test gives.

#include <box2d/box2d.h>

#include <optional>

namespace engine {

enum class BoxOverlap { No, Yes, Unsure };

// An upright box from low to high, its edges rounded by radius (a polygon's skin); a
// circle is the box of its centre alone, rounded by its radius.
struct RoundedBox {
  b2Vec2 low, high;
  float radius;
};

// The fixture's shape as a rounded box, where it is one.
std::optional<RoundedBox> RoundedBoxOf(const b2Fixture& fixture);
BoxOverlap PlainOverlap(const RoundedBox& a, const RoundedBox& b);
// The fixture against a rounded box; Unsure where the fixture is no rounded box.
BoxOverlap PlainBoxOverlap(const b2Fixture& fixture, const RoundedBox& box);
// Box2D's b2TestOverlap of the two fixtures, by the plain sums where they answer.
bool FixturesOverlap(const b2Fixture& a, const b2Fixture& b);

}  // namespace engine
