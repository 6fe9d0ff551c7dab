/*
 * Drives tweens with a runner that steps the engine 0.1 s a frame, then compares the targets,
 * callbacks and handles with values worked out from the frame count. A tween is started by a free
 * function on a target, configured by chained calls on the returned handle, and moved only by the
 * frames that follow. Most tests ask for a linear ease, so that frames turn directly into shares
 * of the way. Table tests reset the engine for each row that runs frames and create a new target
 * afterwards. The later tests cover what interrupts a tween: completion or killing by target,
 * frozen time, delays and destroyed objects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace engine;
namespace tw = engine::tween;

namespace {

class Tweens : public testing::Test {
 protected:
  // Frames of 0.1 s: a 1 s tween takes ten frames.
  Runner runner{0.1};
  // Created anew for each test. Tests that call EngineControl::Reset create their own target
  // afterwards and leave this one alone.
  GameObject* object = GameObject::Create("Target");
};

// ---- every kind reaches its end value at its duration ------------------------

struct KindCase {
  std::string name;
  // Returns the handle so that the test can add the ease and the completion callback itself.
  std::function<tw::Tween(GameObject&)> start;  // from the start state to the end state in 1 s
  // Called before the start, after nine frames and at the end, so it has to read the live object
  // each time.
  std::function<Vector3(GameObject&)> read;
  Vector3 end;
};

// Puts a single number in x, so that alphas and slider values go through the same comparison as
// positions; y and z are 0 on both sides.
Vector3 AsVector(float v) { return {v, 0, 0}; }

// Single-axis rows expect the other axes to keep their start values: from (1, 2, 0), moving x to 5
// ends at (5, 2, 0). In the world rows the start is (10 + 2 * 1, 2 * 2, 0) = (12, 4, 0), so moving
// y to 8 ends at (12, 8, 0).
std::vector<KindCase> KindCases() {
  // Components are looked up on the object passed in, as each case has a new one. The rows capture
  // these small lambdas by value because they outlive this function.
  auto image = [](GameObject& o) { return o.GetComponent<ui::Image>(); };
  auto text = [](GameObject& o) { return o.GetComponent<ui::Text>(); };
  auto slider = [](GameObject& o) { return o.GetComponent<ui::Slider>(); };
  return {
      {"local move", [](GameObject& o) { return tw::LocalMove(o.transform(), {3, -2, 1}, 1); },
       [](GameObject& o) { return o.transform().localPosition; }, {3, -2, 1}},
      {"local move x", [](GameObject& o) { return tw::LocalMoveX(o.transform(), 5, 1); },
       [](GameObject& o) { return o.transform().localPosition; }, {5, 2, 0}},
      {"local move y", [](GameObject& o) { return tw::LocalMoveY(o.transform(), 5, 1); },
       [](GameObject& o) { return o.transform().localPosition; }, {1, 5, 0}},
      {"local move z", [](GameObject& o) { return tw::LocalMoveZ(o.transform(), 5, 1); },
       [](GameObject& o) { return o.transform().localPosition; }, {1, 2, 5}},
      // The parent sits at (10, 0, 0) with scale 2: world moves go through it.
      {"world move", [](GameObject& o) { return tw::Move(o.transform(), {20, 8, 0}, 1); },
       [](GameObject& o) { return o.transform().position(); }, {20, 8, 0}},
      {"world move y", [](GameObject& o) { return tw::MoveY(o.transform(), 8, 1); },
       [](GameObject& o) { return o.transform().position(); }, {12, 8, 0}},
      {"uniform scale", [](GameObject& o) { return tw::Scale(o.transform(), 1.5f, 1); },
       [](GameObject& o) { return o.transform().localScale; }, {1.5f, 1.5f, 1.5f}},
      {"scale", [](GameObject& o) { return tw::Scale(o.transform(), Vector3{2, 3, 1}, 1); },
       [](GameObject& o) { return o.transform().localScale; }, {2, 3, 1}},
      {"image alpha", [image](GameObject& o) { return tw::Fade(*image(o), 0.25f, 1); },
       [image](GameObject& o) { return AsVector(image(o)->color.a); }, AsVector(0.25f)},
      {"text alpha", [text](GameObject& o) { return tw::Fade(*text(o), 0, 1); },
       [text](GameObject& o) { return AsVector(text(o)->color.a); }, AsVector(0)},
      {"slider value", [slider](GameObject& o) { return tw::SliderValue(*slider(o), 0.8f, 1); },
       [slider](GameObject& o) { return AsVector(slider(o)->value()); }, AsVector(0.8f)},
  };
}

TEST_F(Tweens, EachKindReachesItsEndValueAtItsDuration) {
  for (const auto& c : KindCases()) {
    SCOPED_TRACE(c.name);
    // Comes before any object of the case is created, so that one row's tweens and objects do not
    // carry over into the next.
    EngineControl::Reset();
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().localScale = {2, 2, 2};
    GameObject* o = ui::CreateUIObject("Target", parent);
    o->transform().localPosition = {1, 2, 0};
    o->AddComponent<ui::Image>();
    o->AddComponent<ui::Text>();
    o->AddComponent<ui::Slider>()->SetValue(0.2f);
    // Must be read before the tween starts: the value at 0.9 s is worked out from it.
    Vector3 before = c.read(*o);

    bool completed = false;
    // The linear ease is needed for the check at nine frames; the default OutQuad would be at 0.99
    // of the way there, not 0.9.
    tw::Tween t = c.start(*o).SetEase(tw::Ease::Linear).OnComplete([&] { completed = true; });
    runner.Frames(9);
    Vector3 nine = c.read(*o);
    EXPECT_FALSE(completed);
    // For the world move this is 12 + (20 - 12) * 0.9 = 19.2 in x and 4 + (8 - 4) * 0.9 = 7.6 in
    // y.
    EXPECT_NEAR(nine.x, before.x + (c.end.x - before.x) * 0.9f, 1e-4);
    EXPECT_NEAR(nine.y, before.y + (c.end.y - before.y) * 0.9f, 1e-4);
    runner.Step();
    // Exact equality: the tenth frame has to leave the end value itself, not a blend that is a
    // rounding error away.
    EXPECT_EQ(c.read(*o), c.end);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(t.IsActive());
  }
}

// ---- eases -------------------------------------------------------------------

TEST(TweenEase, NamedCurvesAreTheStandardOnes) {
  struct Case {
    const char* name;
    double t, expected;
  };
  // The InOut curves have a row on each side of the middle, where their formula changes:
  // InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625. The OutBounce rows fall in three different arcs; in
  // the first, 7.5625 * 0.2^2 = 0.3025.
  const Case cases[] = {
      {"Linear", 0.3, 0.3},         {"OutQuad", 0.5, 0.75},     {"InOutQuad", 0.25, 0.125},
      {"InOutQuad", 0.75, 0.875},   {"InOutCubic", 0.25, 0.0625}, {"InOutCubic", 0.75, 0.9375},
      {"OutQuart", 0.5, 0.9375},    {"OutExpo", 0.5, 0.96875},  {"OutBounce", 0.5, 0.765625},
      {"OutBounce", 0.2, 0.3025},   {"OutBounce", 0.9, 0.988125},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.t));
    auto ease = EnumFromName<tw::Ease>(c.name);
    // Fatal, because the optional is dereferenced next.
    ASSERT_TRUE(ease.has_value());
    EXPECT_NEAR(tw::Evaluate(*ease, c.t), c.expected, 1e-9);
  }
  // Walks the enum itself, so a newly added ease is covered without a new row.
  for (const auto& entry : EnumMembers<tw::Ease>()) {
    SCOPED_TRACE(std::string(entry.name));
    EXPECT_EQ(tw::Evaluate(entry.value, 0), 0);
    // Exact, so that a tween ends on its target. The plain OutExpo formula gives only 1 - 2^-10,
    // about 0.999, at 1 and needs its end treated separately.
    EXPECT_EQ(tw::Evaluate(entry.value, 1), 1);
  }
}

TEST_F(Tweens, TweensWithoutAnEaseUseOutQuad) {
  // The returned handle is dropped; the tween runs on without it. Halfway, OutQuad gives 1 - 0.5^2
  // = 0.75, where a linear move would be at 0.5.
  tw::LocalMoveX(object->transform(), 1, 1);
  runner.Frames(5);
  EXPECT_NEAR(object->transform().localPosition.x, 0.75, 1e-5);
}

TEST_F(Tweens, BackAndElasticEasesOvershootTheEndsOnTheWay) {
  struct Case {
    tw::Ease ease;
    int frames;  // of the 1 s move from 0 to 1
  };
  // Each frame count picks a moment when the curve is outside 0 to 1: on the usual curves about
  // 1.10, -0.08 and 1.125.
  const Case cases[] = {{tw::Ease::OutBack, 6}, {tw::Ease::InBack, 3}, {tw::Ease::OutElastic, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumToName(c.ease)));
    EngineControl::Reset();
    GameObject* o = GameObject::Create("Target");
    tw::LocalMoveX(o->transform(), 1, 1).SetEase(c.ease);
    runner.Frames(c.frames);
    const double share = tw::Evaluate(c.ease, c.frames / 10.0);
    // Guards the test's own premise: with a share inside 0 to 1, the next check could not tell
    // whether the move is clamped.
    ASSERT_TRUE(share < 0 || share > 1) << share;
    EXPECT_NEAR(o->transform().localPosition.x, share, 1e-5);
  }
}

// ---- loops -------------------------------------------------------------------

TEST_F(Tweens, LoopsRestartOrRunBackAndForth) {
  struct Case {
    const char* name;
    // -1 loops without end.
    int loops;
    tw::LoopType type;
    int frames;
    float x;
    // Decides both the number of completions and whether the handle is still active.
    bool done;
  };
  // Linear 0 -> 1 in 1 s per loop.
  const Case cases[] = {
      {"restart, mid second loop", 3, tw::LoopType::Restart, 15, 0.5f, false},
      {"restart, end of last loop", 3, tw::LoopType::Restart, 30, 1.0f, true},
      {"yoyo, on the way back", 2, tw::LoopType::Yoyo, 13, 0.7f, false},
      {"yoyo, even count ends at the start", 2, tw::LoopType::Yoyo, 20, 0.0f, true},
      {"yoyo, odd count ends at the end", 3, tw::LoopType::Yoyo, 30, 1.0f, true},
      {"endless restart", -1, tw::LoopType::Restart, 104, 0.4f, false},
      {"endless yoyo, a backward loop", -1, tw::LoopType::Yoyo, 32, 0.8f, false},
  };
  // Whole seconds give the loops finished, the rest the place in the current one. 15 frames are
  // 1.5 s: halfway through the second loop. Under Yoyo each second loop runs backwards, so 13
  // frames give 1 - 0.3 = 0.7, and 32 frames, in the fourth loop, give 1 - 0.2 = 0.8.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EngineControl::Reset();
    GameObject* o = GameObject::Create("Target");
    int completions = 0;
    tw::Tween t = tw::LocalMoveX(o->transform(), 1, 1)
                      .SetEase(tw::Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnComplete([&] { ++completions; });
    runner.Frames(c.frames);
    EXPECT_NEAR(o->transform().localPosition.x, c.x, 1e-4);
    // The callback belongs to the whole run and comes once after the last loop, not once per loop.
    EXPECT_EQ(completions, c.done ? 1 : 0);
    EXPECT_EQ(t.IsActive(), !c.done);
  }
}

// ---- sequences ---------------------------------------------------------------

TEST_F(Tweens, SequenceRunsItsStepsInOrderAndCallsBackAfterTheLast) {
  std::vector<std::string> log;
  auto note = [&](const std::string& what) {
    // Turns the time into a frame number; adding 0.5 before the cut rounds to the nearest, so a
    // sum slightly under 0.5 s still logs 5.
    log.push_back(what + " at " + std::to_string(static_cast<int>(Time::time() * 10 + 0.5)));
  };
  Transform& t = object->transform();
  t.localScale = {0, 0, 0};
  tw::Sequence s = tw::NewSequence();
  // The steps end at 0.5 s, 0.5 s, 0.7 s and 1.7 s. The callback takes no time and so runs in the
  // same frame as the end of the first scale, after that tween's own callback.
  s.Append(tw::Scale(t, 1.2f, 0.5).SetEase(tw::Ease::Linear).OnComplete([&] { note("grown"); }))
      .AppendCallback([&] { note("callback"); })
      .AppendInterval(0.2)
      .Append(tw::Scale(t, 1.0f, 1).SetEase(tw::Ease::Linear));
  s.OnComplete([&] { note("done"); });

  runner.Frames(5);
  EXPECT_FLOAT_EQ(t.localScale.x, 1.2f);
  runner.Frames(2);  // the interval: nothing moves
  EXPECT_FLOAT_EQ(t.localScale.x, 1.2f);
  runner.Frames(5);  // halfway through the last step, which started from 1.2
  // Frame 12 is 0.5 s into the last step: halfway from 1.2 to 1 is 1.1. Had the step taken its
  // start value when it was built, at scale 0, this would be 0.5.
  EXPECT_NEAR(t.localScale.x, 1.1f, 1e-5);
  runner.Frames(4);
  // Frame 16 is 0.9 of the last step: 1.2 - 0.2 * 0.9 = 1.02.
  EXPECT_NEAR(t.localScale.x, 1.02f, 1e-5);
  EXPECT_EQ(log, (std::vector<std::string>{"grown at 5", "callback at 5"}));
  runner.Step();
  EXPECT_EQ(t.localScale, (Vector3{1, 1, 1}));
  EXPECT_EQ(log, (std::vector<std::string>{"grown at 5", "callback at 5", "done at 17"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Tweens, SequenceKilledByItsLastStepDoesNotCallBack) {
  // A closing panel's last step kills the panel's sequence: its "done" must not run.
  bool done = false;
  tw::Sequence s = tw::NewSequence();
  // The callback kills the sequence from inside its own update, just as its last step ends. It
  // holds s by reference, so s has to outlive the frames run below.
  s.AppendInterval(0.3).AppendCallback([&] { s.Kill(); });
  s.OnComplete([&] { done = true; });
  // Two frames more than the sequence needs, so a late completion would show too.
  runner.Frames(5);
  EXPECT_FALSE(done);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Tweens, LoopedSequenceOfTwoFadesEndsAtTheSecondFade) {
  // A blink: fade to 0.2 then to 0.9, the pair twice.
  auto* image = object->AddComponent<ui::Image>();
  tw::Sequence s = tw::NewSequence();
  s.Append(tw::Fade(*image, 0.2f, 1).SetEase(tw::Ease::Linear))
      .Append(tw::Fade(*image, 0.9f, 1).SetEase(tw::Ease::Linear));
  // Loops the pair as a whole: one pass takes 2 s, and the run ends after 4 s.
  s.SetLoops(2);
  runner.Frames(25);  // second loop, halfway through its first fade: restarted from alpha 1
  // Halfway from 1 to 0.2 is 0.6. Going on from the 0.9 that the first pass left would give 0.55,
  // so this shows that a restart goes back to the recorded start.
  EXPECT_NEAR(image->color.a, 0.6f, 1e-4);
  runner.Frames(15);
  EXPECT_FLOAT_EQ(image->color.a, 0.9f);
  EXPECT_FALSE(s.IsActive());
}

// ---- complete, kill, kill all --------------------------------------------------

TEST_F(Tweens, CompleteByTargetRunsCallbacksKillByTargetAndKillAllDoNot) {
  // Complete and Kill act on one target's tweens, KillAll on those of any target.
  enum class Op { Complete, Kill, KillAll };
  struct Case {
    const char* name;
    Op op;
    float x;  // where the move is left
    int callbacks;
  };
  const Case cases[] = {
      {"complete", Op::Complete, 4, 2},  // the move and the endless pulse
      {"kill", Op::Kill, 0.8f, 0},
      {"kill all", Op::KillAll, 0.8f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EngineControl::Reset();
    GameObject* o = GameObject::Create("Target");
    auto* image = o->AddComponent<ui::Image>();
    int callbacks = 0, fadeCallbacks = 0;
    tw::LocalMoveX(o->transform(), 4, 1).SetEase(tw::Ease::Linear).OnComplete([&] { ++callbacks; });
    // An endless tween does not finish by itself, so its callback can only come from Complete.
    tw::Tween pulse = tw::Scale(o->transform(), 2.0f, 1).SetLoops(-1, tw::LoopType::Yoyo).OnComplete([&] { ++callbacks; });
    // Counted apart from the others because its target is the image: acting on the transform must
    // leave it running.
    tw::Tween fade = tw::Fade(*image, 0, 1).OnComplete([&] { ++fadeCallbacks; });
    runner.Frames(2);
    EXPECT_NEAR(o->transform().localPosition.x, 0.8f, 1e-4);
    switch (c.op) {
      // The result is the number of tweens acted on: the move and the pulse.
      case Op::Complete: EXPECT_EQ(tw::Complete(o->transform()), 2); break;
      case Op::Kill: EXPECT_EQ(tw::Kill(o->transform()), 2); break;
      case Op::KillAll: tw::KillAll(); break;
    }
    // Long enough for the fade to finish its remaining 0.8 s, and for a move that was not really
    // killed to travel on from 0.8.
    runner.Frames(20);
    EXPECT_NEAR(o->transform().localPosition.x, c.x, 1e-4);
    EXPECT_EQ(callbacks, c.callbacks);
    EXPECT_FALSE(pulse.IsActive());
    if (c.op == Op::Complete) {
      // Completing an endless yoyo leaves it at its end value, not at its start.
      EXPECT_EQ(o->transform().localScale, (Vector3{2, 2, 2}));
    }
    // The image's fade is a tween of the image, not of the transform.
    EXPECT_EQ(fadeCallbacks, c.op == Op::KillAll ? 0 : 1);
    EXPECT_FALSE(fade.IsActive());
  }
}

TEST_F(Tweens, AutoKillOffKeepsACompletedTweenUntilKilled) {
  int callbacks = 0;
  // Without SetAutoKill(false) the handle would turn inactive when the move ends at 0.5 s, halfway
  // through the frames below.
  tw::Tween t = tw::LocalMoveX(object->transform(), 1, 0.5).SetAutoKill(false).OnComplete([&] { ++callbacks; });
  runner.Frames(10);
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  EXPECT_EQ(tw::Complete(object->transform()), 0);  // done already: no second callback
  EXPECT_EQ(callbacks, 1);
  // Returns 1 because the finished tween is still held; killing is what releases it.
  EXPECT_EQ(tw::Kill(object->transform()), 1);
  EXPECT_FALSE(t.IsActive());
}

// ---- time ----------------------------------------------------------------------

TEST_F(Tweens, ZeroTimeScaleFreezesTweensExceptRealTimeOnes) {
  GameObject* other = GameObject::Create("RealTime");
  tw::LocalMoveX(object->transform(), 1, 1).SetEase(tw::Ease::Linear);
  // SetUpdate(true) makes the tween follow real time, which the time scale does not touch.
  tw::LocalMoveX(other->transform(), 1, 1).SetEase(tw::Ease::Linear).SetUpdate(true);
  runner.Frames(3);
  Time::SetTimeScale(0);
  runner.Frames(5);
  EXPECT_NEAR(object->transform().localPosition.x, 0.3f, 1e-5);
  // Three frames at normal speed and five frozen ones all count here: 0.8 s.
  EXPECT_NEAR(other->transform().localPosition.x, 0.8f, 1e-5);
  Time::SetTimeScale(1);
  runner.Frames(2);
  // The scaled tween goes on from 0.3 and does not catch up on the frozen frames.
  EXPECT_NEAR(object->transform().localPosition.x, 0.5f, 1e-5);
}

TEST_F(Tweens, DelayedTweenTakesItsStartValueWhenTheDelayEnds) {
  tw::LocalMoveX(object->transform(), 10, 1).SetEase(tw::Ease::Linear).SetDelay(0.5);
  runner.Frames(3);
  EXPECT_EQ(object->transform().localPosition.x, 0);
  object->transform().localPosition.x = 6;  // moved by someone else during the delay
  runner.Frames(2);
  EXPECT_EQ(object->transform().localPosition.x, 6);
  runner.Frames(5);
  // Half of the way from 6 to 10 is 8. A start value taken when the tween was created would give
  // 5.
  EXPECT_NEAR(object->transform().localPosition.x, 8, 1e-4);
}

// A component that starts a move in its per-frame step of a chosen frame.
class Starter : public Component {
 public:
  long long frame = 3;
  void Update() override {
    // Testing for equality starts the move in one frame only; a later frame must not start a
    // second one.
    if (Time::frameCount() == frame) tw::LocalMoveX(transform(), 1, 1).SetEase(tw::Ease::Linear);
  }
};

TEST_F(Tweens, TweenStartedDuringAFrameBeginsMovingInTheNext) {
  tw::LocalMoveX(GameObject::Create("Other")->transform(), 1, 10);  // the tweens are running already
  object->AddComponent<Starter>();
  runner.Frames(3);
  // The move exists by the end of the third frame but has made no progress. Counting that frame
  // would finish it one frame early and break the checks below.
  EXPECT_EQ(object->transform().localPosition.x, 0);
  runner.Frames(9);
  EXPECT_NEAR(object->transform().localPosition.x, 0.9f, 1e-4);
  runner.Step();
  EXPECT_EQ(object->transform().localPosition.x, 1);
}

// ---- destroyed targets -----------------------------------------------------------

TEST_F(Tweens, TweensOfDestroyedTargetsEndSilently) {
  GameObject* keeper = GameObject::Create("Keeper");
  // Keeps this object through the scene load, so its tween has a target to finish on.
  DontDestroyOnLoad(keeper);
  GameObject* stepTarget = ui::CreateUIObject("StepTarget");
  auto* image = stepTarget->AddComponent<ui::Image>();
  SceneManager::Register("Next", [] {});
  int callbacks = 0;
  tw::Tween move = tw::LocalMoveX(object->transform(), 1, 1).OnComplete([&] { ++callbacks; });
  tw::Tween survivor = tw::LocalMoveX(keeper->transform(), 1, 1).SetEase(tw::Ease::Linear).OnComplete([&] { ++callbacks; });
  tw::Sequence s = tw::NewSequence();
  // The half second of waiting makes sure that the image is gone before its fade begins: it is
  // destroyed in frame 3, and the fade would start at frame 5.
  s.AppendInterval(0.5).Append(tw::Fade(*image, 0, 1)).AppendCallback([&] { ++callbacks; });
  s.OnComplete([&] { ++callbacks; });

  runner.Frames(2);
  DestroyImmediate(object);
  // Unlike DestroyImmediate above, this takes effect only once a frame has run, so both ways of
  // losing a target are covered.
  Destroy(stepTarget);
  runner.Step();  // the image goes at the end of this frame
  EXPECT_FALSE(move.IsActive());
  EXPECT_TRUE(survivor.IsActive());
  ASSERT_TRUE(SceneManager::LoadScene("Next"));  // the tweens' runner survives loads
  // The sequence would have lasted 1.5 s and the survivor 1 s, so any callback still to come has
  // had time to run.
  runner.Frames(20);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(callbacks, 1);  // only the survivor's
  EXPECT_EQ(keeper->transform().localPosition.x, 1);
}

}  // namespace
