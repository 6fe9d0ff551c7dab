/*
 * Checks world and local transforms, layers, spring smoothing and random points against numbers
 * worked out by hand. The rotation test comes first, since the transform tests build on its turn
 * order and on the two comparison helpers, one for vectors and one for angles. The transform tests
 * share a fixture with a scaled parent and two children: they change the parent, then read world
 * values back through a child. The layer, smoothing and random tests do not use the fixture.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Random.h"
#include "platform/engine/Smoothing.h"

using namespace engine;

namespace {

// Compares one component at a time, so a failure names the axis. The default tolerance suits
// values of a few units; callers widen it where rounding or sampling adds more error.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// An angle read back compared on the circle (359.99 is near 0).
void ExpectAngles(Vector3 actual, Vector3 expected) {
  for (auto [a, e] : {std::pair{actual.x, expected.x}, {actual.y, expected.y}, {actual.z, expected.z}}) {
    // The remainder folds whole turns away, and the smaller of d and 360 - d is the short way
    // round: 359.995 against 0 gives d = 359.995 and 360 - d = 0.005, which passes.
    float d = std::fmod(std::fabs(a - e), 360.0f);
    EXPECT_LT(std::min(d, 360 - d), 1e-2f) << a << " against " << e;
  }
}

// The order matters for the combined case: with y first, (0, 90, 90) would take x to (0, 0, -1),
// and the z turn would then leave it there.
TEST(Rotations, EulerAnglesTurnAboutZThenXThenYAndReadBackInOneTurn) {
  // (0, 0, 90) takes x to y; (90, 0, 0) takes y to z; (0, 90, 0) takes z to x.
  ExpectNear(Quaternion::Euler({0, 0, 90}) * Vector3{1, 0, 0}, {0, 1, 0});
  ExpectNear(Quaternion::Euler({90, 0, 0}) * Vector3{0, 1, 0}, {0, 0, 1});
  ExpectNear(Quaternion::Euler({0, 90, 0}) * Vector3{0, 0, 1}, {1, 0, 0});
  // Both: z first, then y (x goes to y, which y leaves alone).
  ExpectNear(Quaternion::Euler({0, 90, 90}) * Vector3{1, 0, 0}, {0, 1, 0});
  // Each x lies within 90 degrees of 0 on the circle (300 is -60), so the same triple can be read
  // back. At x = 90 the y and z turns share an axis and many pairs give the same rotation; the
  // last case expects z to come back as 0.
  const Vector3 cases[] = {{10, 20, 30}, {45, 45, 45}, {300, 200, 100}, {0, 0, 725}, {-30, 0, 0}, {90, 30, 0}};
  // Whole turns drop out and negatives wrap: 725 - 720 = 5 and -30 + 360 = 330.
  const Vector3 expected[] = {{10, 20, 30}, {45, 45, 45}, {300, 200, 100}, {0, 0, 5}, {330, 0, 0}, {90, 30, 0}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    Vector3 back = Quaternion::Euler(cases[i]).eulerAngles();
    ExpectAngles(back, expected[i]);
    // Compares what the two rotations do to a vector, which holds even where different angles
    // describe the same turn.
    ExpectNear(Quaternion::Euler(back) * Vector3{1, 2, 3}, Quaternion::Euler(cases[i]) * Vector3{1, 2, 3}, 1e-3f);
    for (float a : {back.x, back.y, back.z}) {
      // ExpectAngles would accept -30 for 330 or 360 for 0, so the range is checked separately.
      EXPECT_GE(a, 0);
      EXPECT_LT(a, 360);
    }
  }
  // A turn about z alone reads back with x and y exactly 0.
  Vector3 spun = Quaternion::Euler({0, 0, 123.5f}).eulerAngles();
  // Exact on purpose: the tolerant comparison would let 359.995 through.
  EXPECT_EQ(spun.x, 0);
  EXPECT_EQ(spun.y, 0);
}

// A pair of balls 1 unit either side of a spinning root that stands at (2, 3, 0) and is
// scaled twice along x.
class Orbit : public testing::Test {
 protected:
  void SetUp() override {
    pair = GameObject::Create("Pair");
    pair->transform().localPosition = {2, 3, 0};
    pair->transform().localScale = {2, 1, 1};
    // The parent is given at creation, so the position set next is relative to the pair and is
    // subject to its scale and turn.
    left = GameObject::Create("Left", pair);
    left->transform().localPosition = {-1, 0, 0};
    right = GameObject::Create("Right", pair);
    right->transform().localPosition = {1, 0, 0};
  }
  // Plain pointers that SetUp fills before each test; the fixture does not delete the objects.
  GameObject *pair = nullptr, *left = nullptr, *right = nullptr;
};

TEST_F(Orbit, ChildrenOrbitAsTheParentTurnsAndTheirWorldRotationComposes) {
  // The child's x of 1 is doubled by the parent's scale and then moved: 2 + 2 * 1 = 4.
  ExpectNear(right->transform().position(), {4, 3, 0});
  pair->transform().localEulerAngles = {0, 0, 90};
  // (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (2, 5, 0). Turning before scaling would
  // leave the length at 1 and give (2, 4, 0).
  ExpectNear(right->transform().position(), {2, 5, 0});  // scaled first, then turned
  ExpectNear(left->transform().position(), {2, 1, 0});
  right->transform().localEulerAngles = {0, 0, 30};
  ExpectAngles(right->transform().eulerAngles(), {0, 0, 120});
  // A world rotation set on the child reads back, whatever the parent's turn.
  right->transform().SetEulerAngles({40, 40, 40});
  ExpectAngles(right->transform().eulerAngles(), {40, 40, 40});
  // Checks the rotation itself as well, without going through the conversion to angles.
  ExpectNear(right->transform().rotation() * Vector3{0, 0, 1}, Quaternion::Euler({40, 40, 40}) * Vector3{0, 0, 1});
  // Turning about the own z adds to the angle; about the world y it turns the axes.
  pair->transform().Rotate({0, 0, 45});
  ExpectAngles(pair->transform().eulerAngles(), {0, 0, 135});
  ExpectNear(pair->transform().forward(), {0, 0, 1});
  pair->transform().Rotate({0, 90, 0}, true);
  // A turn about the pair's own y, already tilted by 135 degrees, would give about (-0.71, 0.71,
  // 0) instead, so this tells the two modes of Rotate apart.
  ExpectNear(pair->transform().forward(), {1, 0, 0});
}

TEST_F(Orbit, PointsGoToAndFromAnObjectsSpaceAndSettingAWorldPositionKeepsTheTurn) {
  pair->transform().localEulerAngles = {0, 0, 90};
  const Vector3 local{0.5f, 2, -1};
  // The point becomes (1.5, 2, -1) in the parent, (3, 2, -1) scaled, (-2, 3, -1) turned and (0, 6,
  // -1) in the world. The inverse has to undo these steps in reverse order.
  const Vector3 world = right->transform().TransformPoint(local);
  ExpectNear(right->transform().InverseTransformPoint(world), local);
  // Directions take the turn only: the parent's x scale of 2 does not lengthen the result, and its
  // position does not shift it.
  ExpectNear(pair->transform().TransformDirection({1, 0, 0}), {0, 1, 0});
  ExpectNear(pair->transform().InverseTransformDirection({0, 1, 0}), {1, 0, 0});
  right->transform().SetPosition({7, 7, 7});
  ExpectNear(right->transform().position(), {7, 7, 7});
  ExpectNear(right->transform().localPosition, {2, -5, 7});  // (4, -5, 7) in the turned parent, x halved
}

TEST_F(Orbit, ReparentingKeepsTheWorldPositionRotationAndScale) {
  pair->transform().localEulerAngles = {0, 0, 90};
  right->transform().localEulerAngles = {0, 0, 10};
  GameObject* carousel = GameObject::Create("Carousel");
  carousel->transform().localPosition = {100, 0, 0};
  carousel->transform().localEulerAngles = {0, 30, 0};
  // The same scale on all three axes divides out of the child's scale whatever the turn between
  // them.
  carousel->transform().localScale = {0.5f, 0.5f, 0.5f};
  // World values must be taken before SetParent, because they are what the new local values have
  // to reproduce.
  const Vector3 at = right->transform().position(), scale = right->transform().lossyScale();
  // Two perpendicular axes fix the whole rotation; forward alone would miss a roll about it.
  const Vector3 facing = right->transform().forward(), side = right->transform().right();
  right->SetParent(carousel);
  ExpectNear(right->transform().position(), at);
  ExpectNear(right->transform().lossyScale(), scale);
  ExpectNear(right->transform().forward(), facing);
  ExpectNear(right->transform().right(), side);
  right->SetParent(nullptr);
  ExpectNear(right->transform().position(), at);
  // Without a parent, local and world angles are the same, so the former 90 + 10 shows up as 100.
  ExpectAngles(right->transform().localEulerAngles, {0, 0, 100});
}

TEST(Layers, NamesFindTheirLayersObjectsAndDirectChildrenTakeThemAndBadOnesAreRefused) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  // This lookup has to come before the name is registered below; an unknown name gives -1.
  EXPECT_EQ(LayerMask::NameToLayer("Carousel Test Layer"), -1);
  // Fatal on failure, since the rest of the test needs layer 29 to carry this name.
  ASSERT_TRUE(LayerMask::SetLayerName(29, "Carousel Test Layer"));
  EXPECT_FALSE(LayerMask::SetLayerName(30, "Carousel Test Layer")) << "one name, one layer";
  EXPECT_FALSE(LayerMask::SetLayerName(3, "Low")) << "the engine's own layers keep their names";
  const int layer = LayerMask::NameToLayer("Carousel Test Layer");
  EXPECT_EQ(layer, 29);
  // The unknown name adds no bit. Shifting by its -1 would be undefined in C++, so it must be
  // skipped.
  EXPECT_EQ(LayerMask::GetMask({"UI", "Carousel Test Layer", "nothing"}), (1 << 5) | (1 << 29));
  GameObject* copy = GameObject::Create("Copy");
  GameObject* ball = GameObject::Create("Ball", copy);
  GameObject* trail = GameObject::Create("Trail", ball);
  SetLayerWithChildren(*copy, layer);
  EXPECT_EQ(copy->layer(), layer);
  EXPECT_EQ(ball->layer(), layer);
  EXPECT_EQ(trail->layer(), 0) << "only the direct children";
  copy->SetLayer(LayerMask::NameToLayer("missing"));
  EXPECT_EQ(copy->layer(), layer) << "layer -1 is refused";
}

TEST(Smoothing, APointSpringArrivesWithoutOvershootAndATimeOfZeroLandsAtOnce) {
  Vector3 velocity;
  Vector3 at{0, 0, 0};
  const Vector3 goal{3, -4, 0};
  float lastDistance = 5;
  for (int step = 0; step < 200; ++step) {
    // The velocity is passed by reference and carried from step to step, so the same variable has
    // to go into each call. The 200 steps cover 4 s, over thirteen times the smoothing time of 0.3
    // s.
    at = SmoothDamp(at, goal, velocity, 0.3f, 0.02f);
    const float distance = Distance(at, goal);
    EXPECT_LE(distance, lastDistance + 1e-6f);
    // The dot product turns negative once the point passes the plane through the goal, so this
    // catches an overshoot that the distance alone could miss.
    EXPECT_GE(Dot(goal - at, goal), -1e-4f) << "never beyond the goal";
    lastDistance = distance;
  }
  ExpectNear(at, goal, 1e-3f);
  Vector3 still{5, 5, 5};
  EXPECT_EQ(SmoothDamp(Vector3{}, Vector3{1, 2, 3}, still, 0, 0.02f), (Vector3{1, 2, 3}));
  // Landing at once must also clear the old speed, or a later call with a longer time would start
  // with a jolt.
  EXPECT_EQ(still, (Vector3{}));
  float v = 9;
  EXPECT_EQ(SmoothDamp(0.0f, 7.0f, v, 0, 0.02f), 7.0f);
  EXPECT_EQ(v, 0);
}

TEST(RandomPoints, PointsInTheUnitSphereStayInsideAndSpreadOverIt) {
  // A fixed seed makes the statistical checks below repeatable.
  Random::Seed(7);
  int outerHalf = 0;
  Vector3 sum;
  for (int i = 0; i < 4000; ++i) {
    Vector3 p = Random::insideUnitSphere();
    ASSERT_LE(p.sqrMagnitude(), 1.0f);
    // 0.794 is the cube root of one half. Drawing the radius evenly would put only about 21
    // percent of the points, some 825, outside it. For an even spread the standard deviation is
    // about 32, so the margin of 150 is wide.
    if (p.magnitude() > std::cbrt(0.5f)) ++outerHalf;
    sum = sum + p;
  }
  EXPECT_NEAR(outerHalf, 2000, 150) << "half the ball's volume lies outside radius 0.794";
  // The mean of the points should be near the centre; a bias towards one side would show here even
  // if the radii were right.
  ExpectNear(sum * (1.0f / 4000), {0, 0, 0}, 0.05f);
}

}  // namespace
