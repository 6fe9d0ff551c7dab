/*
 * Steps a small scene through the physics engine and compares the exact lines its objects log on
 * contact, then checks the overlap functions on bare shapes. The helpers give objects a Notes
 * component, whose handlers append to the shared list heard. Contacts are told while the runner
 * steps, so a test moves something, steps, and then reads the list. Course clears the list before
 * building its scene, since leftover lines would break the comparisons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shapes3D.h"

using namespace engine;

namespace {

std::vector<std::string> heard;

// Notes what its object hears: "Ball hits Bar/Obstacle", "Ball meets Coin/Gold".
class Notes : public Component, public ICollisionHandler {
 public:
  void OnCollisionEnter(const Collision& other) override {
    heard.push_back(gameObject().name() + " hits " + other.gameObject().name() + "/" + other.gameObject().tag() +
                    (other.rigidbody ? " (body)" : ""));
  }
  void OnTriggerEnter(Collider& other) override {
    heard.push_back(gameObject().name() + " meets " + other.gameObject().name() + "/" + other.gameObject().tag());
  }
};

using Heard = std::vector<std::string>;

// The position is local: Left at -1, 0, 0 under Pair at 0, 3, 0 stands at -1, 3, 0 in the world.
GameObject* Thing(const std::string& name, Vector3 at, GameObject* parent = nullptr) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform().localPosition = at;
  object->AddComponent<Notes>();
  return object;
}

SphereCollider* Sphere(GameObject* object, float radius, bool trigger = false) {
  auto* s = object->AddComponent<SphereCollider>();
  s->radius = radius;
  s->isTrigger = trigger;
  return s;
}

BoxCollider* Box(GameObject* object, Vector3 size, bool trigger = false) {
  auto* b = object->AddComponent<BoxCollider>();
  b->size = size;
  b->isTrigger = trigger;
  return b;
}

// A pair of balls on one falling body above a bar, and a coin beside the path.
class Course : public testing::Test {
 protected:
  // The balls have no body of their own; their contacts count for the one on Pair. With gravity
  // off the pair hangs at 3 until a test moves it. Left is over the bar, which spans x -1.5 to
  // -0.5, and Right clears it.
  void SetUp() override {
    heard.clear();
    pair = Thing("Pair", {0, 3, 0});
    body = pair->AddComponent<Rigidbody>();
    body->useGravity = false;
    left = Thing("Left", {-1, 0, 0}, pair);
    Sphere(left, 0.3f);
    right = Thing("Right", {1, 0, 0}, pair);
    Sphere(right, 0.3f);
    bar = Thing("Bar", {-1, 0, 0});
    bar->SetTag("Obstacle");
    Box(bar, {1, 0.5f, 1});
  }
  Runner runner{0.02};
  GameObject *pair = nullptr, *left = nullptr, *right = nullptr, *bar = nullptr;
  Rigidbody* body = nullptr;
};

TEST_F(Course, ABodyFallsByItsVelocityAndGravityOnlyWhileGravityIsOnAndIsNeverStopped) {
  body->SetVelocity({0, 1, 0});
  runner.RunFor(1.0);
  EXPECT_NEAR(pair->transform().position().y, 4, 1e-3);
  body->useGravity = true;
  Physics::SetGravity({0, -10, 0});
  runner.RunFor(1.0);  // v from 1 down to -9, each step moving by the new speed
  EXPECT_NEAR(body->velocity().y, -9, 1e-3);
  EXPECT_NEAR(pair->transform().position().y, -0.1, 1e-3);  // 4 less 0.02 x (0.8 + 0.6 + ... + -9)
  EXPECT_LT(pair->transform().position().y, 0) << "through the bar: contacts do not push";
  // The ball ends still inside the bar, and its fastest step is 0.18 against a thickness of 0.5,
  // so exactly one contact begins and none is jumped over.
  EXPECT_EQ(heard, (Heard{"Left hits Bar/Obstacle", "Pair hits Bar/Obstacle", "Bar hits Left/Untagged (body)"}));
}

TEST_F(Course, EachContactIsToldOnceToBothSidesAndBothBodyObjectsWhicheverWayItCame) {
  // Moved by setting its position: the left ball lands on the bar.
  pair->transform().SetPosition({0, 0.3f, 0});
  runner.Step();
  EXPECT_EQ(heard, (Heard{"Left hits Bar/Obstacle", "Pair hits Bar/Obstacle", "Bar hits Left/Untagged (body)"}));
  runner.RunFor(0.5);
  EXPECT_EQ(heard.size(), 3u) << "a lasting contact is not told again";
  pair->transform().SetPosition({0, 3, 0});
  // This step lets the engine see the balls apart; without it the two moves would look like one
  // lasting contact.
  runner.Step();
  pair->transform().SetPosition({0, 0.3f, 0});
  runner.Step();
  EXPECT_EQ(heard.size(), 6u) << "a new contact after the last one ended";
}

TEST_F(Course, TwoBallsTouchingInOneStepAreTwoContactsAndBallsOfOneBodyNeverTouch) {
  GameObject* wall = Thing("Wall", {0, 0, 0});
  Box(wall, {4, 0.5f, 1});
  wall->SetTag("Obstacle");
  pair->transform().SetPosition({0, 0.2f, 0});
  left->transform().localPosition = {-0.25f, 0, 0};  // the balls overlap each other too
  right->transform().localPosition = {0.1f, 0, 0};
  runner.Step();
  int ballHits = 0;
  // A match at position 0 is a prefix test, which leaves out lines from Pair, Bar and Wall. Left's
  // centre is 0.25 from the bar's edge, within its radius 0.3; Right's is 0.6 away and misses it.
  for (const std::string& line : heard)
    if (line.rfind("Left hits", 0) == 0 || line.rfind("Right hits", 0) == 0) ++ballHits;
  EXPECT_EQ(ballHits, 3) << "left on bar and wall, right on wall; not on each other";
}

TEST_F(Course, TriggersMeetWithoutHittingAndStaticPairsNeverTouch) {
  GameObject* coin = Thing("Coin", {-1, 0.6f, 0});
  coin->SetTag("Gold");
  Sphere(coin, 0.2f, true);
  // The left ball's centre is now 0.3 above the coin's, less than the radii's sum 0.5, while its
  // lowest point at 0.6 clears the bar's top at 0.25.
  pair->transform().SetPosition({0, 0.9f, 0});
  runner.Step();
  EXPECT_EQ(heard, (Heard{"Left meets Coin/Gold", "Pair meets Coin/Gold", "Coin meets Left/Untagged"}))
      << "the ball was enabled first and hears first; the bar (no body) never hears the coin";
}

TEST_F(Course, KinematicBodiesMoveByVelocityAndTouchStandingColliders) {
  GameObject* slider = Thing("Slider", {-4, 0, 0});
  slider->SetTag("Obstacle");
  auto* slide = slider->AddComponent<Rigidbody>();
  slide->isKinematic = true;
  slide->SetVelocity({2, 0, 0});
  Box(slider, {1, 0.5f, 1});
  runner.RunFor(1.1);  // from -4 to -1.8: its edge passes the bar's at -1.5
  EXPECT_NEAR(slider->transform().position().x, -1.8, 1e-3);
  // Slider holds both collider and body, so it is told once, where a ball and its parent are told
  // separately.
  EXPECT_EQ(heard, (Heard{"Bar hits Slider/Obstacle (body)", "Slider hits Bar/Obstacle"}));
}

TEST_F(Course, ASwitchedOffOrRemovedColliderTouchesNothingAndAContactStartsAgainWhenItIsBack) {
  auto* ball = left->GetComponent<SphereCollider>();
  ball->SetEnabled(false);
  pair->transform().SetPosition({0, 0.3f, 0});
  runner.Step();
  EXPECT_TRUE(heard.empty());
  ball->SetEnabled(true);
  runner.Step();
  EXPECT_EQ(heard.size(), 3u);
  heard.clear();
  // Lowering the ball again would log a new contact if the bar's collider still took part. Do not
  // use bar after this.
  Destroy(bar);
  runner.Step();
  pair->transform().SetPosition({0, 3, 0});
  runner.Step();
  pair->transform().SetPosition({0, 0.3f, 0});
  runner.Step();
  EXPECT_TRUE(heard.empty());
}

TEST(Shapes3D, TurnedBoxesSpheresAndTheirTouchingEdges) {
  BoxShape bar;
  bar.half = {2, 0.25f, 0.5f};
  const float c = std::sqrt(0.5f);
  bar.axes[0] = {c, c, 0};  // turned 45 degrees about z
  bar.axes[1] = {-c, c, 0};
  EXPECT_TRUE(Overlaps(SphereShape{{1, 1, 0}, 0.1f}, bar)) << "on the turned bar's axis";
  EXPECT_FALSE(Overlaps(SphereShape{{1.5f, 0, 0}, 0.3f}, bar)) << "beside it, inside its unturned bounds";
  EXPECT_TRUE(Overlaps(SphereShape{{0, 0.5f, 0}, 0.25f + 0.0001f}, BoxShape{{}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                                                              {1, 0.25f, 1}}))
      << "touching counts";
  BoxShape flat;
  flat.center = {1.9f, 0, 0};
  flat.half = {0.2f, 0.2f, 0.2f};
  // Across the bar the centres are 1.9 x 0.707 = 1.34 apart, more than the reach 0.25 + 0.28. At
  // 1.2, 1.2 they are 0 apart across it and 1.70 along it, within the half length 2.
  EXPECT_FALSE(Overlaps(bar, flat)) << "beside the turned bar";
  flat.center = {1.2f, 1.2f, 0};
  EXPECT_TRUE(Overlaps(bar, flat));
  EXPECT_TRUE(Overlaps(SphereShape{{0, 0, 0}, 1}, SphereShape{{2, 0, 0}, 1}));
  EXPECT_FALSE(Overlaps(SphereShape{{0, 0, 0}, 1}, SphereShape{{2.01f, 0, 0}, 1}));
}

}  // namespace
