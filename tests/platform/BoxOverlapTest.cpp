#include "platform/physics/BoxOverlap.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Query boxes swept across a fixture's edges and corners: wherever the plain sums
// answer, their answer is Box2D's own, and away from the edges they do answer.
class BoxOverlapSweep : public testing::Test {
 protected:
  struct Tally {
    int plain = 0, unsure = 0;
  };

  b2Fixture* Fixture(const b2Shape& shape, b2Vec2 at, float angle = 0) {
    b2BodyDef def;
    def.position = at;
    def.angle = angle;
    b2FixtureDef fixture;
    fixture.shape = &shape;
    return world.CreateBody(&def)->CreateFixture(&fixture);
  }

  // Query boxes of the half size centred on a grid around the fixture's body.
  Tally Sweep(const b2Fixture& fixture, b2Vec2 half, float reach, float step) {
    Tally tally;
    const b2Vec2 around = fixture.GetBody()->GetPosition();
    for (float dx = -reach; dx <= reach; dx += step)
      for (float dy = -reach; dy <= reach; dy += step) {
        const b2Vec2 center = around + b2Vec2{dx, dy};
        b2PolygonShape box;
        box.SetAsBox(half.x, half.y, center, 0);
        b2Transform identity;
        identity.SetIdentity();
        const bool box2d = b2TestOverlap(fixture.GetShape(), 0, &box, 0, fixture.GetBody()->GetTransform(), identity);
        const BoxOverlap plain = PlainBoxOverlap(fixture, center - half, center + half, box.m_radius);
        if (plain == BoxOverlap::Unsure) {
          ++tally.unsure;
          continue;
        }
        ++tally.plain;
        EXPECT_EQ(plain == BoxOverlap::Yes, box2d) << "box at " << center.x << ", " << center.y;
      }
    return tally;
  }

  b2World world{{0, 0}};
};

TEST_F(BoxOverlapSweep, PlainAnswersAreBox2DsForBoxesAndCircles) {
  struct Case {
    const char* what;
    b2Vec2 at;
    bool circle;
  };
  const std::vector<Case> cases = {
      {"near the origin", {3, 2}, false},
      {"far along the field", {4800.5f, -12}, false},
      {"a circle near the origin", {3, 2}, true},
      {"a circle far along the field", {4800.5f, -12}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    b2PolygonShape box;
    box.SetAsBox(0.5f, 1, {0.25f, -0.5f}, 0);
    b2CircleShape circle;
    circle.m_radius = 0.4f;
    circle.m_p = {0.25f, -0.5f};
    const b2Fixture* fixture = c.circle ? Fixture(circle, c.at) : Fixture(box, c.at);

    const Tally tally = Sweep(*fixture, {0.05f, 0.3f}, 1.6f, 0.0173f);
    EXPECT_GT(tally.plain, 10 * tally.unsure) << "most boxes are clearly in or out";
  }
}

TEST_F(BoxOverlapSweep, TurnedBodiesAndOtherShapesAreLeftToBox2D) {
  b2PolygonShape box;
  box.SetAsBox(0.5f, 1);
  const b2Fixture* turned = Fixture(box, {0, 0}, 0.3f);
  EXPECT_EQ(PlainBoxOverlap(*turned, {-0.1f, -0.1f}, {0.1f, 0.1f}, b2_polygonRadius), BoxOverlap::Unsure);
  b2PolygonShape triangle;
  const b2Vec2 corners[] = {{0, 0}, {1, 0}, {0, 1}};
  triangle.Set(corners, 3);
  const b2Fixture* pointed = Fixture(triangle, {0, 0});
  EXPECT_EQ(PlainBoxOverlap(*pointed, {5, 5}, {6, 6}, b2_polygonRadius), BoxOverlap::Unsure);
}

}  // namespace
