/*
 * Holds PlainBoxOverlap, which answers yes, no or unsure, to the results of Box2D's b2TestOverlap.
 * A sweep moves a small box or disc over a grid around a fixture; a yes or no must match Box2D at
 * that place, while an unsure is only counted. FixturesOverlap has no such way out and must match
 * at each place. Turned boxes and triangles are checked apart, since unsure is the expected answer
 * for them.
 */
#include "platform/physics/BoxOverlap.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Shapes swept across a fixture's edges and corners: wherever the plain sums answer,
// their answer is Box2D's own, and away from the edges they do answer.
class BoxOverlapSweep : public testing::Test {
 protected:
  // The counts keep the sweep meaningful: an implementation that answered Unsure everywhere would
  // otherwise pass.
  struct Tally {
    int plain = 0, unsure = 0;
  };

  // Box2D clones the shape when it creates the fixture, so callers may pass shapes that go out of
  // scope.
  b2Fixture* Fixture(const b2Shape& shape, b2Vec2 at, float angle = 0) {
    b2BodyDef def;
    def.position = at;
    def.angle = angle;
    b2FixtureDef fixture;
    fixture.shape = &shape;
    return world.CreateBody(&def)->CreateFixture(&fixture);
  }

  // The swept shape centred on a grid around the fixture's body: queried as a rounded
  // box, and as a fixture of its own against the fixture.
  Tally Sweep(const b2Fixture& fixture, const b2Shape& swept, float reach, float step) {
    Tally tally;
    b2Fixture* mover = Fixture(swept, {0, 0});
    const b2Vec2 around = fixture.GetBody()->GetPosition();
    for (float dx = -reach; dx <= reach; dx += step)
      for (float dy = -reach; dy <= reach; dy += step) {
        // b2TestOverlap takes the transforms directly, so moving the body is enough and the world
        // is never stepped.
        mover->GetBody()->SetTransform(around + b2Vec2{dx, dy}, 0);
        const bool box2d = b2TestOverlap(fixture.GetShape(), 0, mover->GetShape(), 0, fixture.GetBody()->GetTransform(),
                                         mover->GetBody()->GetTransform());
        EXPECT_EQ(FixturesOverlap(fixture, *mover), box2d);
        const BoxOverlap plain = PlainBoxOverlap(fixture, *RoundedBoxOf(*mover));
        if (plain == BoxOverlap::Unsure) {
          ++tally.unsure;
          continue;
        }
        ++tally.plain;
        EXPECT_EQ(plain == BoxOverlap::Yes, box2d) << "at " << dx << ", " << dy;
      }
    // Destroying the body destroys its fixture as well, so mover must not be used after this.
    world.DestroyBody(mover->GetBody());
    return tally;
  }

  b2World world{{0, 0}};
};

TEST_F(BoxOverlapSweep, PlainAnswersAreBox2DsForBoxesAndCircles) {
  struct Case {
    const char* what;
    b2Vec2 at;
    bool circle, sweptCircle;
  };
  // At 4800.5 neighbouring floats lie about 0.0005 apart, far coarser than near the origin, so
  // these cases test the answers under larger rounding.
  const std::vector<Case> cases = {
      {"boxes near the origin", {3, 2}, false, false},
      {"boxes far along the field", {4800.5f, -12}, false, false},
      {"a box over a circle", {3, 2}, true, false},
      {"a box over a circle far along the field", {4800.5f, -12}, true, false},
      {"a circle over a box", {3, 2}, false, true},
      {"circles", {-7, 0.5f}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    b2PolygonShape box;
    // The shape is off its body's centre, spanning x -0.25 to 0.75 and y -1.5 to 0.5, so sums that
    // took the body's position for the shape's centre would fail.
    box.SetAsBox(0.5f, 1, {0.25f, -0.5f}, 0);
    b2CircleShape circle;
    circle.m_radius = 0.4f;
    circle.m_p = {0.25f, -0.5f};
    const b2Fixture* fixture = c.circle ? Fixture(circle, c.at) : Fixture(box, c.at);
    b2PolygonShape query;
    query.SetAsBox(0.05f, 0.3f);
    b2CircleShape disc;
    disc.m_radius = 0.15f;
    const Tally tally = Sweep(*fixture, c.sweptCircle ? static_cast<const b2Shape&>(disc) : query, 1.6f, 0.0173f);
    EXPECT_GT(tally.plain, 10 * tally.unsure) << "most places are clearly in or out";
  }
}

TEST_F(BoxOverlapSweep, TurnedBodiesAndOtherShapesAreLeftToBox2D) {
  b2PolygonShape box;
  box.SetAsBox(0.5f, 1);
  const b2Fixture* turned = Fixture(box, {0, 0}, 0.3f);
  // This query lies well inside the turned box, and the one below far outside the triangle. Both
  // must still be Unsure: the angle or the shape decides, not the distance.
  EXPECT_EQ(PlainBoxOverlap(*turned, {{-0.1f, -0.1f}, {0.1f, 0.1f}, b2_polygonRadius}), BoxOverlap::Unsure);
  b2PolygonShape triangle;
  const b2Vec2 corners[] = {{0, 0}, {1, 0}, {0, 1}};
  triangle.Set(corners, 3);
  const b2Fixture* pointed = Fixture(triangle, {0, 0});
  EXPECT_EQ(PlainBoxOverlap(*pointed, {{5, 5}, {6, 6}, b2_polygonRadius}), BoxOverlap::Unsure);
}

}  // namespace
