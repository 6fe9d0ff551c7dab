/*
 * Checks when coroutines owned by a component start, wait, resume and stop, together with the
 * delayed calls a component can schedule. Routines append labels to a shared vector as they pass
 * each point, and the runner advances the engine by fixed frames of 0.25 seconds, so a test can
 * state the exact frame at which a label should appear. The later tests end routines from awkward
 * places: from inside themselves, from a destroy step and from their own wait condition.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"

using namespace engine;

namespace {

std::vector<std::string> steps;

class Owner : public Component {
 public:
  Routine Seconds(double s) {
    steps.push_back("seconds.begin");
    co_await WaitForSeconds(s);
    steps.push_back("seconds.end");
  }
  Routine RealSeconds(double s) {
    co_await WaitForSecondsRealtime(s);
    steps.push_back("real.end");
  }
  Routine Frames(int n) {
    co_await WaitFrames(n);
    steps.push_back("frames.end");
  }
  // Takes a pointer because the condition reads the flag again in later frames; the flag must
  // outlive the wait.
  Routine Until(const bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    steps.push_back("until.end");
  }
  // The label is taken by value so that it lives in the coroutine's own frame. A reference to the
  // caller's temporary string would dangle once the routine is suspended.
  Routine EndOfFrame(std::string label) {
    co_await WaitForEndOfFrame();
    steps.push_back(label);
  }
  Routine Forever() {
    // Has no end of its own, so it runs until something stops it; ticks counts how many times it
    // has resumed.
    for (;;) {
      co_await NextFrame();
      ++ticks;
    }
  }
  Routine Nested() {
    co_await WaitFor(StartCoroutine(Frames(2)));
    steps.push_back("nested.end");
  }
  // Marks the late update of each frame, giving the end-of-frame test something to be ordered
  // against.
  void LateUpdate() override { steps.push_back("late"); }
  int ticks = 0;
};

class Routines : public testing::Test {
 protected:
  void SetUp() override {
    steps.clear();
    owner = GameObject::Create("Owner")->AddComponent<Owner>();
  }
  // Returns the labels since the last call and empties the record, leaving out the "late" marks
  // that every frame adds.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    for (auto& s : steps)
      if (s != "late") out.push_back(s);
    steps.clear();
    return out;
  }
  Owner* owner = nullptr;
  Runner runner{0.25};
};

using Steps = std::vector<std::string>;

}  // namespace

TEST_F(Routines, RunUpToTheFirstWaitAtOnce) {
  owner->StartCoroutine(owner->Seconds(1.0));
  EXPECT_EQ(Take(), (Steps{"seconds.begin"}));
}

TEST_F(Routines, EachWaitKindResumesWhenDue) {
  bool flag = false;
  owner->StartCoroutine(owner->Seconds(1.0));
  owner->StartCoroutine(owner->RealSeconds(0.5));
  owner->StartCoroutine(owner->Frames(3));
  owner->StartCoroutine(owner->Until(&flag));
  // Throws away the "seconds.begin" written while starting, so the checks below see resumptions
  // alone.
  Take();
  Time::SetTimeScale(0.5);  // scaled time runs at half speed
  runner.Step();            // 0.25 real, 0.125 scaled
  EXPECT_EQ(Take(), (Steps{}));
  runner.Step();  // 0.5 real
  EXPECT_EQ(Take(), (Steps{"real.end"}));
  runner.Step();  // frame 3
  EXPECT_EQ(Take(), (Steps{"frames.end"}));
  flag = true;
  runner.Step();
  EXPECT_EQ(Take(), (Steps{"until.end"}));
  // Four frames have run, so these three reach 7 * 0.125 = 0.875 scaled seconds, one frame short
  // of 1.0.
  runner.Frames(3);  // scaled 1.0 reached after 8 frames
  EXPECT_EQ(Take(), (Steps{}));
  runner.Step();
  EXPECT_EQ(Take(), (Steps{"seconds.end"}));
}

TEST_F(Routines, ZeroTimeScaleFreezesScaledWaitsOnly) {
  Time::SetTimeScale(0);
  owner->StartCoroutine(owner->Seconds(0.5));
  owner->StartCoroutine(owner->RealSeconds(0.5));
  Take();
  // Ten frames are 2.5 real seconds, well past both waits of 0.5, but scaled time has not moved.
  runner.Frames(10);
  EXPECT_EQ(Take(), (Steps{"real.end"}));
}

TEST_F(Routines, EndOfFrameResumesAfterLateUpdateInStartOrder) {
  owner->StartCoroutine(owner->EndOfFrame("first"));
  owner->StartCoroutine(owner->EndOfFrame("second"));
  runner.Step();
  // Reads steps directly, since Take would drop the "late" entry whose place is being checked.
  EXPECT_EQ(steps, (Steps{"late", "first", "second"}));
}

TEST_F(Routines, StopOnDeactivateAndDestroy) {
  RoutineHandle h = owner->StartCoroutine(owner->Forever());
  runner.Frames(2);
  EXPECT_EQ(owner->ticks, 2);
  owner->gameObject().SetActive(false);
  // The routine is stopped inside SetActive itself; no frame has to pass first.
  EXPECT_FALSE(h.IsRunning());
  owner->gameObject().SetActive(true);
  runner.Frames(2);
  EXPECT_EQ(owner->ticks, 2) << "reactivation does not restart a stopped routine";

  owner->StartCoroutine(owner->Forever());
  Destroy(&owner->gameObject());
  runner.Frames(2);
  EXPECT_EQ(EngineControl::RunningRoutineCount(), 0);
}

TEST_F(Routines, InactiveObjectCannotStartOne) {
  owner->gameObject().SetActive(false);
  RoutineHandle h = owner->StartCoroutine(owner->Forever());
  // A refused start gives back an empty handle, which tests as false.
  EXPECT_FALSE(h);
  EXPECT_EQ(EngineControl::RunningRoutineCount(), 0);
}

TEST_F(Routines, StopOneAndStopAll) {
  RoutineHandle a = owner->StartCoroutine(owner->Forever());
  RoutineHandle b = owner->StartCoroutine(owner->Forever());
  owner->StopCoroutine(a);
  EXPECT_FALSE(a.IsRunning());
  EXPECT_TRUE(b.IsRunning());
  owner->StopAllCoroutines();
  EXPECT_FALSE(b.IsRunning());
}

TEST_F(Routines, RoutineThatStopsItselfEndsCleanly) {
  class SelfStopper : public Component {
   public:
    Routine Run() {
      co_await NextFrame();
      // The routine is stopped while its own code is running, so its frame must stay alive until
      // the next co_await. Freeing it here would pull the locals and the resume point from under
      // the running code.
      StopAllCoroutines();
      after = true;  // the routine runs on to its next wait, then is gone
      co_await NextFrame();
      never = true;
    }
    bool after = false, never = false;
  };
  auto* c = GameObject::Create("S")->AddComponent<SelfStopper>();
  c->StartCoroutine(c->Run());
  runner.Frames(3);
  EXPECT_TRUE(c->after);
  EXPECT_FALSE(c->never);
  EXPECT_EQ(EngineControl::RunningRoutineCount(), 0);
}

TEST_F(Routines, WaitForAnotherRoutine) {
  owner->StartCoroutine(owner->Nested());
  runner.Frames(2);
  EXPECT_EQ(Take(), (Steps{"frames.end"}));
  // The inner routine ends in frame 2, and the one waiting for it resumes a frame later, not in
  // the same one.
  runner.Step();
  EXPECT_EQ(Take(), (Steps{"nested.end"}));
}

TEST_F(Routines, SurvivingOwnerKeepsItsRoutineAcrossALoad) {
  SceneManager::Register("Next", [] { GameObject::Create("Fresh"); });
  DontDestroyOnLoad(&owner->gameObject());
  owner->StartCoroutine(owner->Forever());
  runner.Step();
  SceneManager::LoadScene("Next");
  runner.Frames(3);
  // One tick before the load and three after it make 4, so the frame that changes the scene does
  // not cost the routine a turn.
  EXPECT_EQ(owner->ticks, 4);
}

TEST_F(Routines, ScheduledCallsByName) {
  int called = 0;
  owner->Invoke("Ping", 0, [&] { ++called; });
  owner->Invoke("Later", 1.0, [&] { called += 10; });
  EXPECT_TRUE(owner->IsInvoking("Ping"));
  runner.Step();
  EXPECT_EQ(called, 1) << "a delay of 0 runs on the next frame";
  EXPECT_FALSE(owner->IsInvoking("Ping"));
  EXPECT_TRUE(owner->IsInvoking());
  owner->CancelInvoke("Later");
  // Eight frames are 2 seconds, twice the delay of "Later", so the call would have come by now had
  // it not been cancelled.
  runner.Frames(8);
  EXPECT_EQ(called, 1);
}

TEST_F(Routines, ScheduledCallFromADestroyStepNeverRuns) {
  // The call would run after its owner is gone.
  class Farewell : public Component {
   public:
    // Copies the pointer into the closure instead of capturing this, because the component would
    // be gone by the time the call ran.
    void OnDestroy() override { Invoke("Bye", 0, [ran = ran] { *ran = true; }); }
    bool* ran = nullptr;
  };
  bool ran = false;
  auto* farewell = GameObject::Create("F")->AddComponent<Farewell>();
  farewell->ran = &ran;
  Destroy(&farewell->gameObject());
  runner.Frames(2);
  EXPECT_FALSE(ran);
}

namespace {

// Kept outside the component, since one case destroys the component before the flag is read.
bool conditionResumed = false;

// Waits on a condition that runs an action against its own owner before it answers.
class SelfEndingCondition : public Component {
 public:
  Routine Run(std::function<void(Component&)> action) {
    // Held through a shared pointer so that the condition owns state which is released with it.
    // Reading it after the action relies on the engine keeping the condition alive until it
    // returns, even when the action has just ended the routine.
    auto answer = std::make_shared<bool>(true);
    auto condition = [this, action, answer] {
      action(*this);
      return *answer;  // reads the condition's own state after the action
    };
    co_await WaitUntil(std::move(condition));
    conditionResumed = true;
  }
};

}  // namespace

TEST_F(Routines, ConditionThatEndsItsOwnRoutineLeavesItStopped) {
  struct Case {
    const char* what;
    std::function<void(Component&)> action;
    bool objectSurvives;
  };
  const Case cases[] = {
      {"stop all", [](Component& c) { c.StopAllCoroutines(); }, true},
      {"deactivate", [](Component& c) { c.gameObject().SetActive(false); }, true},
      {"destroy at once", [](Component& c) { DestroyImmediate(&c.gameObject()); }, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    conditionResumed = false;
    auto* c = GameObject::Create("Waiter")->AddComponent<SelfEndingCondition>();
    // In the destroy case c dangles after the step, so the checks below go through this handle,
    // which turns false when the object is gone.
    Handle<GameObject> object = c->gameObject().handle();
    RoutineHandle routine = c->StartCoroutine(c->Run(test.action));
    runner.Step();
    EXPECT_FALSE(conditionResumed) << "a routine stopped inside its condition does not resume";
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(static_cast<bool>(object), test.objectSurvives);
    runner.Frames(2);
    EXPECT_FALSE(conditionResumed);
    // Removes the survivors, so each case starts without the waiter of the one before.
    if (object) DestroyImmediate(object.get());
  }
  EXPECT_EQ(EngineControl::RunningRoutineCount(), 0);
}
