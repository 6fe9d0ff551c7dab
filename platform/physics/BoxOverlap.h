#pragma once
// Whether a fixture overlaps an upright box, answered by plain sums where the answer is
// plain: the fixture an upright box or a circle on an unturned body, and the gap
// between them clearly inside or outside the reach of their rounded edges. Box2D's
// own distance test answers the rest (shapes that nearly touch, where its rounding
// decides, and turned ones), so the answer is always the one that test gives.

#include <box2d/box2d.h>

namespace engine {

enum class BoxOverlap { No, Yes, Unsure };

// The box from low to high, its edges rounded by radius (a polygon's skin).
BoxOverlap PlainBoxOverlap(const b2Fixture& fixture, b2Vec2 low, b2Vec2 high, float radius);

}  // namespace engine
