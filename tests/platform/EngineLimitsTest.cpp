// The engine at the edges of its input: tiny fixed steps, waits that are not
// numbers, and object trees far deeper than any scene.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

using namespace engine;

namespace {

// Counts the fixed steps, which shows how many the engine fits into one frame.
class StepCounter : public Component {
 public:
  void FixedUpdate() override { ++fixedSteps; }
  int fixedSteps = 0;
};

// Kept outside the components because they are read after the objects are gone. Each test zeroes
// the one it checks.
int woken = 0, destroyed = 0;
class Link : public Component {
 public:
  void Awake() override { ++woken; }
  void OnDestroy() override { ++destroyed; }
};

// A chain of depth objects, each the only child of the one before, each with a Link.
GameObject* BuildChain(GameObject* parent, int depth) {
  // Keeps the top of the chain, as parent moves down one level with each turn; a depth of 0 would
  // give null.
  GameObject* root = nullptr;
  for (int i = 0; i < depth; ++i) {
    parent = GameObject::Create("Link", parent);
    parent->AddComponent<Link>();
    if (!root) root = parent;
  }
  return root;
}

// Looks for a line that begins with the prefix; the same words further along a line do not count.
bool LoggedAnError() {
  for (const std::string& line : Application::State().log)
    if (line.rfind("error: ", 0) == 0) return true;
  return false;
}

}  // namespace

TEST(EngineLimits, TinyFixedStepStillEndsTheFrame) {
  auto* counter = GameObject::Create("Body")->AddComponent<StepCounter>();
  Runner runner(1.0 / 60.0);
  runner.Step();
  // A frame of 1/60 s would need more than 10^18 steps of this size, so the frame can end only
  // because the number of steps is capped.
  Time::SetFixedDeltaTime(1e-20);
  counter->fixedSteps = 0;
  runner.Step();
  EXPECT_EQ(counter->fixedSteps, Time::maxFixedStepsPerFrame);
  runner.Step();
  EXPECT_EQ(counter->fixedSteps, 2 * Time::maxFixedStepsPerFrame);

  Time::SetFixedDeltaTime(0.02);
  counter->fixedSteps = 0;
  runner.Step(0.1);
  // 0.1 / 0.02 = 5. The time that the capped frames could not use is not caught up here, or there
  // would be more steps.
  EXPECT_EQ(counter->fixedSteps, 5) << "ordinary steps are not cut";
}

TEST(EngineLimits, WaitThatIsNotAFiniteNumberIsAnErrorAndLastsOneFrame) {
  class Waiter : public Component {
   public:
    Routine Scaled(double seconds) {
      co_await WaitForSeconds(seconds);
      ++resumed;
    }
    Routine Real(double seconds) {
      co_await WaitForSecondsRealtime(seconds);
      ++resumed;
    }
    int resumed = 0;
  };
  const double waits[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
  for (double wait : waits) {
    SCOPED_TRACE(wait);
    // Otherwise an error from the wait tested before would satisfy the check below.
    Application::State().log.clear();
    auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Scaled(wait));
    waiter->StartCoroutine(waiter->Real(wait));
    // No frame has run yet: a routine runs up to its first wait inside StartCoroutine, and the bad
    // number is reported there.
    EXPECT_TRUE(LoggedAnError());
    Runner runner;
    runner.Step();
    // Both routines resume after one frame, so even an infinite wait cannot hang a routine.
    EXPECT_EQ(waiter->resumed, 2);
    EXPECT_EQ(EngineControl::RunningRoutineCount(), 0);
    DestroyImmediate(&waiter->gameObject());
  }
}

TEST(EngineLimits, VeryDeepChainIsDestroyedWithEveryDestroyStep) {
  destroyed = 0;
  // Deep enough that one nested call per level could use up the call stack. The count of destroy
  // steps shows that no level is skipped, first with DestroyImmediate and then with Reset.
  GameObject* root = BuildChain(nullptr, 100000);
  EXPECT_EQ(EngineControl::LiveObjectCount(), 100000);
  DestroyImmediate(root);
  EXPECT_EQ(destroyed, 100000);
  EXPECT_EQ(EngineControl::LiveObjectCount(), 0);

  destroyed = 0;
  BuildChain(nullptr, 100000);
  EngineControl::Reset();
  EXPECT_EQ(destroyed, 100000);
}

TEST(EngineLimits, VeryDeepInstantiatedChainWakesWhole) {
  ObjectBuilder chain = [](GameObject* parent) { return BuildChain(parent, 50000); };
  woken = 0;
  GameObject* root = Instantiate(chain, nullptr);
  EXPECT_EQ(woken, 50000);
  // Cloning runs the builder again, adding another 50000 to both the woken count and the live
  // objects.
  Instantiate(root, nullptr);
  EXPECT_EQ(woken, 100000);
  EXPECT_EQ(EngineControl::LiveObjectCount(), 100000);
}
