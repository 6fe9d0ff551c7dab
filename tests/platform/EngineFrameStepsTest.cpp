// Which components take the frame steps, and in what order, as components switch
// one another on and off during a step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

using namespace engine;

namespace {

std::vector<std::string> steps;

std::vector<std::string> TakeSteps() { return std::exchange(steps, {}); }

// Takes every step, and runs what it is given in its Update.
class Stepper : public Component {
 public:
  explicit Stepper(std::string label) : label_(std::move(label)) {}
  void FixedUpdate() override { steps.push_back(label_ + ".Fixed"); }
  void Update() override {
    steps.push_back(label_ + ".Update");
    if (onUpdate) std::exchange(onUpdate, nullptr)();
  }
  void LateUpdate() override { steps.push_back(label_ + ".Late"); }
  std::function<void()> onUpdate;

 private:
  std::string label_;
};

// Steps that come through other ways of writing a component.
class OnlyLate : public Component {
  void LateUpdate() override { steps.push_back("late.Late"); }
};
class Inherits : public Stepper {
 public:
  Inherits() : Stepper("inherits") {}
};
struct SomeInterface {
  virtual ~SomeInterface() = default;
  virtual void Ping() {}
};
class SecondBase : public SomeInterface, public Component {
  void Update() override { steps.push_back("second.Update"); }
};
class Quiet : public Component {};

class EngineFrameSteps : public testing::Test {
 protected:
  void SetUp() override { steps.clear(); }
  // A whole frame with one fixed step in it (the fixed step is 0.02 s).
  Runner runner{0.02};
};

}  // namespace

TEST_F(EngineFrameSteps, EachStepReachesTheComponentsThatTakeIt) {
  auto* go = GameObject::Create("A");
  go->AddComponent<Quiet>();
  go->AddComponent<OnlyLate>();
  go->AddComponent<Inherits>();
  go->AddComponent<SecondBase>();
  runner.Step();
  EXPECT_EQ(TakeSteps(),
            (std::vector<std::string>{"inherits.Update", "second.Update", "late.Late", "inherits.Late"}));
  runner.Step();
  EXPECT_EQ(TakeSteps(), (std::vector<std::string>{"inherits.Fixed", "inherits.Update", "second.Update", "late.Late",
                                                   "inherits.Late"}));
}

// a, b and c woke in this order; a's Update switches the others.
TEST_F(EngineFrameSteps, ASwitchDuringAStepCountsFromTheNextInLine) {
  struct Case {
    const char* name;
    bool othersStartOff;
    std::function<void(Stepper& b, Stepper& c)> switchOthers;
    std::vector<std::string> updates;  // of the frame a switched them in
  };
  const std::vector<Case> cases = {
      {"off, then on again", false,
       [](Stepper& b, Stepper&) {
         b.SetEnabled(false);
         b.SetEnabled(true);
       },
       {"a.Update", "b.Update", "c.Update"}},
      {"off", false, [](Stepper& b, Stepper&) { b.SetEnabled(false); }, {"a.Update", "c.Update"}},
      {"object off", false, [](Stepper&, Stepper& c) { c.gameObject().SetActive(false); }, {"a.Update", "b.Update"}},
      {"destroyed", false, [](Stepper& b, Stepper&) { DestroyImmediate(&b.gameObject()); }, {"a.Update", "c.Update"}},
      {"on", true,
       [](Stepper& b, Stepper& c) {
         c.SetEnabled(true);
         b.SetEnabled(true);
       },
       {"a.Update", "b.Update", "c.Update"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    EngineControl::Reset();
    auto* a = GameObject::Create("A")->AddComponent<Stepper>("a");
    auto* b = GameObject::Create("B")->AddComponent<Stepper>("b");
    auto* c = GameObject::Create("C")->AddComponent<Stepper>("c");
    runner.Step();  // every one started
    b->SetEnabled(!test.othersStartOff);
    c->SetEnabled(!test.othersStartOff);
    a->onUpdate = [&] { test.switchOthers(*b, *c); };
    TakeSteps();
    runner.Step();
    std::vector<std::string> updates;
    for (const std::string& step : TakeSteps())
      if (step.ends_with(".Update")) updates.push_back(step);
    EXPECT_EQ(updates, test.updates);
  }
}

TEST_F(EngineFrameSteps, AComponentSwitchedOffAndOnKeepsItsPlace) {
  auto* a = GameObject::Create("A")->AddComponent<Stepper>("a");
  GameObject::Create("B")->AddComponent<Stepper>("b");
  runner.Step();
  a->SetEnabled(false);
  runner.Step();
  a->SetEnabled(true);
  TakeSteps();
  runner.Step();
  EXPECT_EQ(TakeSteps(), (std::vector<std::string>{"a.Fixed", "b.Fixed", "a.Update", "b.Update", "a.Late", "b.Late"}));
}
