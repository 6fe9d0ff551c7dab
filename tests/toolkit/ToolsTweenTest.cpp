/*
 * Plays the tween presets and the following camera frame by frame and compares positions, scales
 * and alphas at chosen moments. A test starts a preset, lets its runner advance a fixed number of
 * frames and then reads the object. The expected numbers therefore depend on the frame length in
 * the fixture: 0.1 s for the presets, a sixtieth of a second for the camera.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "toolkit/CameraFollow.h"
#include "toolkit/ToolsTween.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kNear = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = kNear) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A floating number: an image with its label "Text" (or without one).
class TweenPresets : public testing::Test {
 protected:
  // Stores the new image, and the label if there is one, in the fixture for the checks. Without a
  // label the text member keeps its earlier value, so it may be read only when withText is true.
  GameObject* Number(bool withText) {
    GameObject* number = GameObject::Create("Number");
    image = number->AddComponent<engine::ui::Image>();
    if (withText) text = GameObject::Create("Text", number)->AddComponent<engine::ui::Text>();
    return number;
  }
  // Frames of 0.1 s; a tween moves from the frame after it was made.
  engine::Runner runner{0.1};
  engine::ui::Image* image = nullptr;
  engine::ui::Text* text = nullptr;
};

// The scale starts at zero, and rise and pop take ten frames, or 1 s. Half way, out-expo has
// covered 1 - 2^-5, about 0.97 of the way, which is 77.5 of 80. Only then do the fades begin, so
// the alpha is still 1 after ten frames.
TEST_F(TweenPresets, TweenMoveRisesAndPopsThenFadesImageAndLabel) {
  for (bool withText : {true, false}) {
    SCOPED_TRACE(withText ? "with a label" : "without a label");
    GameObject* number = Number(withText);
    ToolsTween::TweenMove(number, {0, 0, 0}, {0, 80, 0});
    ExpectNear(number->transform().localScale, {0, 0, 0});
    runner.Frames(5);  // half way: risen most of the way already (out-expo)
    EXPECT_GT(number->transform().localPosition.y, 70);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    runner.Frames(5);  // the rise and the pop are over; the fades start
    ExpectNear(number->transform().localPosition, {0, 80, 0});
    ExpectNear(number->transform().localScale, {1, 1, 1});
    EXPECT_FLOAT_EQ(image->color.a, 1);
    runner.Frames(11);
    EXPECT_FLOAT_EQ(image->color.a, 0);
    if (withText) {
      EXPECT_FLOAT_EQ(text->color.a, 0);
    }
    // Removes the number at once, so the next round starts without it.
    engine::DestroyImmediate(number);
  }
}

// Three frames in, TweenKill puts position and scale at their end values in the call itself, with
// no frame in between. The fades then run from there instead of waiting for the rest of the
// second.
TEST_F(TweenPresets, TweenKillMidRiseJumpsToTheEndAndStartsTheFadesAtOnce) {
  GameObject* number = Number(true);
  ToolsTween::TweenMove(number, {0, 0, 0}, {0, 80, 0});
  runner.Frames(3);
  ToolsTween::TweenKill(number);
  ExpectNear(number->transform().localPosition, {0, 80, 0});
  ExpectNear(number->transform().localScale, {1, 1, 1});
  EXPECT_FLOAT_EQ(image->color.a, 1);  // the fades belong to the image and label, not the transform
  runner.Frames(11);
  EXPECT_FLOAT_EQ(image->color.a, 0);
  EXPECT_FLOAT_EQ(text->color.a, 0);
}

// A loop count of 1 plays once and keeps the end scale; -1 goes on without end, and each loop
// jumps back to the start scale. The 35 frames in all are 3.5 s.
TEST_F(TweenPresets, TweenScaleRunsOnceOrRestartsFromItsStartEveryLoop) {
  GameObject* once = GameObject::Create("Once");
  GameObject* pulse = GameObject::Create("Pulse");
  ToolsTween::TweenScale(once, {1, 1, 1}, {2, 2, 2}, 1, 1);
  ToolsTween::TweenScale(pulse, {1, 1, 1}, {2, 2, 2}, -1, 1);
  ExpectNear(pulse->transform().localScale, {1, 1, 1});
  runner.Frames(5);
  EXPECT_NEAR(pulse->transform().localScale.x, 1.5f, 1e-3f);
  runner.Frames(5);
  ExpectNear(once->transform().localScale, {2, 2, 2});
  runner.Frames(1);  // 0.1 s into the second loop: back near the start (in-out-cubic)
  ExpectNear(once->transform().localScale, {2, 2, 2});
  // In-out-cubic at a tenth of the way is 4 * 0.1^3 = 0.004, hence 1.004. Had the loop run
  // backwards from its end, the scale would still be near 2.
  EXPECT_NEAR(pulse->transform().localScale.x, 1.004f, 1e-3f);
  runner.Frames(24);
  EXPECT_NEAR(pulse->transform().localScale.x, 1.5f, 1e-3f);  // half way through the fourth loop
}

// Each of the two legs takes 0.5 s, five frames: first to alpha 0.2, then to 0.8.
TEST_F(TweenPresets, TweenFadeGoesToItsStartThenItsEndAlphaAndEndsAfterTwiceItsTime) {
  GameObject* blink = Number(false);
  ToolsTween::TweenFade(blink, 0.2f, 0.8f, 1, 0.5f);
  runner.Frames(5);
  EXPECT_NEAR(image->color.a, 0.2f, kNear);
  runner.Frames(4);
  // One frame before the end the alpha must still be short of 0.8, so the second leg does not
  // finish early.
  EXPECT_LT(image->color.a, 0.79f);
  runner.Frames(1);
  EXPECT_NEAR(image->color.a, 0.8f, kNear);
  // A value no fade would leave there: a tween still running would overwrite it in the next
  // frames.
  image->color.a = 0.5f;
  runner.Frames(3);
  EXPECT_FLOAT_EQ(image->color.a, 0.5f);  // over: nothing fades it any more
}

// The main camera of the field, 10 in front of the hero and 1.5 above it.
class Follow : public testing::Test {
 protected:
  // The camera gets its place before the tests call SetTarget, which can take the distance to the
  // target from it.
  void SetUp() override {
    camera->transform().localPosition = {0, 1.5f, -10};
    follow = camera->AddComponent<CameraFollow>();
    follow->freazeY = true;
  }
  engine::Runner runner{1.0 / 60};
  GameObject* camera = GameObject::Create("Main Camera");
  GameObject* hero = GameObject::Create("Hero");
  CameraFollow* follow = nullptr;
};

// With the flag the offset is the camera's position minus the target's: 0 - 4 = -4 in x, with y
// and z unchanged. Target plus offset is then where the camera already stands, so 30 frames do not
// move it.
TEST_F(Follow, SetTargetWithTheFlagKeepsTheDistanceSoTheCameraDoesNotJump) {
  hero->transform().localPosition = {4, 0, 0};
  follow->SetTarget(hero, true);
  ExpectNear(follow->offset, {-4, 1.5f, -10});
  runner.Frames(30);
  ExpectNear(camera->transform().position(), {0, 1.5f, -10});
  EXPECT_FLOAT_EQ(follow->GetX(), 0);
}

// Without the flag the offset stays as set. The goal is hero plus offset, (10, 7.5, -10), but y is
// frozen and keeps 1.5 in every frame.
TEST_F(Follow, AFrozenAxisStaysWhileTheOthersEaseInWithoutOvershooting) {
  follow->offset = {0, 1.5f, -10};
  follow->SetTarget(hero, false);
  hero->transform().localPosition = {10, 6, 0};
  float furthest = 0;
  for (int frame = 0; frame < 180; ++frame) {
    runner.Step();
    // The largest x of all frames shows an overshoot that the final position would hide.
    furthest = std::max(furthest, follow->GetX());
    EXPECT_FLOAT_EQ(camera->transform().position().y, 1.5f);
  }
  EXPECT_NEAR(follow->GetX(), 10, 0.01f);
  EXPECT_LE(furthest, 10);
  EXPECT_FLOAT_EQ(camera->transform().position().z, -10);
}

}  // namespace
