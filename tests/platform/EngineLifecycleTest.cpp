/*
 * Drives the engine frame by frame and compares the exact order of the lifecycle steps that
 * components take while objects are created, switched, loaded, cloned and destroyed. Recorder
 * components append their steps to one shared list, and Take hands the list over and empties it,
 * so an expectation covers just what happened since the Take before. Time moves only when a test
 * steps the runner, which makes it plain whether a step ran inside a call or waited for the frame.
 * Local component classes add behaviour inside the steps, such as destroying or adding objects, to
 * test re-entry.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"

using namespace engine;

namespace {

// Shared by the recorders of a test and emptied by SetUp, so steps left over from an earlier test
// do not count.
std::vector<std::string> calls;

// Records every lifecycle step as "<label>.<step>".
class Recorder : public Component {
 public:
  explicit Recorder(std::string label, int order = 0) : label_(std::move(label)), order_(order) {}
  // Lower values go first, and negative ones go before the default of 0.
  int ExecutionOrder() const override { return order_; }
  void Awake() override { calls.push_back(label_ + ".Awake"); }
  void OnEnable() override { calls.push_back(label_ + ".OnEnable"); }
  void Start() override { calls.push_back(label_ + ".Start"); }
  void Update() override {
    if (recordUpdates) calls.push_back(label_ + ".Update");
  }
  void OnDisable() override { calls.push_back(label_ + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(label_ + ".OnDestroy"); }
  // Off by default, so that the expected lists hold one-time steps and not a line for each frame.
  bool recordUpdates = false;

 private:
  std::string label_;
  int order_;
};

using Calls = std::vector<std::string>;

// Called without using the result, it drops the steps of the setup so that the next check starts
// from nothing.
Calls Take() { return std::exchange(calls, {}); }

class EngineLifecycle : public testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  // A plain Step advances 0.1 s; Step with an argument sets the length of that one frame.
  Runner runner{0.1};
};

}  // namespace

TEST_F(EngineLifecycle, ObjectCreatedActiveWakesInsideAddComponentAndStartsNextFrame) {
  auto* go = GameObject::Create("A");
  auto* r = go->AddComponent<Recorder>("a");
  // Setting this after the add is early enough: Awake and OnEnable have already run inside
  // AddComponent, but Start and the first Update wait for the next frame.
  r->recordUpdates = true;
  EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
  runner.Step();
  EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update"}));
  runner.Step();
  EXPECT_EQ(Take(), (Calls{"a.Update"}));
}

TEST_F(EngineLifecycle, InactiveObjectWakesAtFirstActivation) {
  auto* go = GameObject::Create("A", nullptr, false);
  go->AddComponent<Recorder>("a");
  runner.Step();
  EXPECT_TRUE(Take().empty());
  go->SetActive(true);
  EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
  go->SetActive(false);
  go->SetActive(true);
  // Awake runs once in a component's life; later switches bring only OnDisable and OnEnable.
  EXPECT_EQ(Take(), (Calls{"a.OnDisable", "a.OnEnable"}));
  runner.Step();
  // Start was still owed, since no frame had run with the object active. It comes once, however
  // often the object was switched before.
  EXPECT_EQ(Take(), (Calls{"a.Start"}));
}

TEST_F(EngineLifecycle, SetActiveReachesChildrenButNotInactiveOnes) {
  auto* parent = GameObject::Create("P");
  auto* child = GameObject::Create("C", parent);
  auto* off = GameObject::Create("Off", parent, false);
  parent->AddComponent<Recorder>("p");
  child->AddComponent<Recorder>("c");
  off->AddComponent<Recorder>("off");
  Take();
  parent->SetActive(false);
  // "off" is missing from both lists: its object is inactive by its own flag, so it never woke and
  // the parent's switch does not change its state.
  EXPECT_EQ(Take(), (Calls{"p.OnDisable", "c.OnDisable"}));
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag is untouched by the parent, which is why switching the parent on again
  // brings the child back.
  EXPECT_TRUE(child->activeSelf());
  parent->SetActive(true);
  EXPECT_EQ(Take(), (Calls{"p.OnEnable", "c.OnEnable"}));
}

TEST_F(EngineLifecycle, ComponentMaySwitchItsObjectOffInsideEnable) {
  class SelfOff : public Component {
    void OnEnable() override {
      calls.push_back("self.OnEnable");
      // Runs OnDisable before OnEnable has returned, so the component must already count as
      // enabled when its OnEnable is called.
      gameObject().SetActive(false);
    }
    void OnDisable() override { calls.push_back("self.OnDisable"); }
  };
  auto* go = GameObject::Create("A");
  go->AddComponent<SelfOff>();
  EXPECT_EQ(Take(), (Calls{"self.OnEnable", "self.OnDisable"}));
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(EngineLifecycle, SceneLoadWakesEverythingBeforeAnyStartInExecutionOrder) {
  // The objects are made in the reverse of the order they should wake in, so creation order alone
  // could not pass.
  SceneManager::Register("First", [] {
    GameObject::Create("Late")->AddComponent<Recorder>("late", 10);
    GameObject::Create("Early")->AddComponent<Recorder>("early", -10);
    GameObject::Create("Off", nullptr, false)->AddComponent<Recorder>("off");
  });
  ASSERT_TRUE(SceneManager::LoadScene("First"));
  EXPECT_TRUE(Take().empty()) << "a load takes effect at the end of the frame";
  runner.Step();
  // Each component takes Awake and OnEnable as a pair before the next one wakes. Start is absent
  // because the load came at the end of this frame; the frame after brings it.
  EXPECT_EQ(Take(), (Calls{"early.Awake", "early.OnEnable", "late.Awake", "late.OnEnable"}));
  runner.Step();
  EXPECT_EQ(Take(), (Calls{"early.Start", "late.Start"}));
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "First");
}

TEST_F(EngineLifecycle, SceneChangeDestroysAllButSurvivingObjects) {
  SceneManager::Register("One", [] {
    auto* keep = GameObject::Create("Keep");
    keep->AddComponent<Recorder>("keep");
    DontDestroyOnLoad(keep);
    GameObject::Create("Gone")->AddComponent<Recorder>("gone");
  });
  SceneManager::Register("Two", [] { GameObject::Create("New")->AddComponent<Recorder>("new"); });
  SceneManager::LoadScene("One");
  // The first frame ends with the load, the second gives the new objects their Start, so the list
  // taken below is free of both.
  runner.Frames(2);
  Handle<GameObject> gone = GameObject::Find("Gone")->handle();
  Take();
  SceneManager::LoadScene("Two");
  runner.Step();
  // The old scene is fully taken down before anything of the new one wakes. "keep" takes no step
  // at all, because a surviving object is neither disabled nor enabled by the change.
  EXPECT_EQ(Take(), (Calls{"gone.OnDisable", "gone.OnDestroy", "new.Awake", "new.OnEnable"}));
  EXPECT_EQ(gone.get(), nullptr);
  EXPECT_NE(GameObject::Find("Keep"), nullptr);
  EXPECT_EQ(GameObject::Find("Gone"), nullptr);
}

TEST_F(EngineLifecycle, UnknownSceneIsRefusedAndChangesNothing) {
  SceneManager::Register("One", [] { GameObject::Create("Here"); });
  SceneManager::LoadScene("One");
  runner.Step();
  EXPECT_FALSE(SceneManager::LoadScene("Town"));
  // A refused name must not leave a pending load behind, or the next frame would still replace the
  // scene.
  EXPECT_FALSE(SceneManager::IsLoadPending());
  runner.Step();
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "One");
  EXPECT_NE(GameObject::Find("Here"), nullptr);
}

TEST_F(EngineLifecycle, InstantiateWakesTheWholeTemplateAfterItIsBuilt) {
  ObjectBuilder itemTemplate = [](GameObject* parent) {
    auto* root = GameObject::Create("Item", parent);
    root->AddComponent<Recorder>("root");
    GameObject::Create("Text", root)->AddComponent<Recorder>("text");
    // Marks the moment the builder is done. It comes first in the expected list, so the objects
    // made inside Instantiate hold back their Awake until the whole tree stands, and an Awake can
    // find its children.
    calls.push_back("built");
    return root;
  };
  auto* list = GameObject::Create("List");
  GameObject* item = Instantiate(itemTemplate, list);
  EXPECT_EQ(Take(), (Calls{"built", "root.Awake", "root.OnEnable", "text.Awake", "text.OnEnable"}));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->parent(), list);
  item->transform().localPosition = {3, 4, 0};

  // Cloning an instance runs its template again, which is where the "Text" child comes from. The
  // position was set after building, so it has to be copied over from the original.
  GameObject* copy = Instantiate(item, list);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().localPosition, (Vector3{3, 4, 0}));
  EXPECT_NE(copy->FindChild("Text"), nullptr);
  EXPECT_EQ(Instantiate(list, nullptr), nullptr) << "an object made by hand has no template to clone";
}

TEST_F(EngineLifecycle, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReadNull) {
  auto* go = GameObject::Create("A");
  auto* child = GameObject::Create("B", go);
  go->AddComponent<Recorder>("a");
  Handle<GameObject> handle = go->handle();
  Handle<GameObject> childHandle = child->handle();
  Handle<Recorder> component = MakeHandle(go->GetComponent<Recorder>());
  Take();
  Destroy(go);
  EXPECT_NE(handle.get(), nullptr) << "still alive until the frame ends";
  runner.Step();
  // Destroy was called before the frame, yet the object still takes its Start in it, as it lives
  // until the frame ends.
  EXPECT_EQ(Take(), (Calls{"a.Start", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(handle.get(), nullptr);
  // The child was never destroyed by name; it goes with its parent, and handles to it and to the
  // component read null as well.
  EXPECT_EQ(childHandle.get(), nullptr);
  EXPECT_EQ(component.get(), nullptr);
  EXPECT_EQ(EngineControl::LiveObjectCount(), 0);
}

TEST_F(EngineLifecycle, DelayedDestroyCountsScaledSeconds) {
  auto* go = GameObject::Create("A");
  Handle<GameObject> handle = go->handle();
  // Due after ten frames of 0.1 s: five run first, the twenty at time scale 0 add nothing, and the
  // last five complete the second.
  Destroy(go, 1.0);
  runner.Frames(5);  // 0.5 s
  EXPECT_TRUE(handle);
  Time::SetTimeScale(0);
  runner.Frames(20);
  EXPECT_TRUE(handle) << "frozen time does not count";
  Time::SetTimeScale(1);
  runner.Frames(5);
  EXPECT_FALSE(handle);
}

TEST_F(EngineLifecycle, FindsByNamePathAndAbsolutePath) {
  auto* ui = GameObject::Create("UIControl");
  auto* bar = GameObject::Create("ButtonBarView", ui);
  // The innermost call runs first, which makes the chain bar, View, List, Item.
  auto* item = GameObject::Create("Item", GameObject::Create("List", GameObject::Create("View", bar)));
  auto* hidden = GameObject::Create("Hidden", ui, false);
  EXPECT_EQ(GameObject::Find("UIControl/ButtonBarView"), bar);
  EXPECT_EQ(GameObject::Find("/UIControl/ButtonBarView/View/List/Item"), item);
  EXPECT_EQ(GameObject::Find("Item"), item);
  EXPECT_EQ(bar->FindChild("View/List/Item"), item);
  EXPECT_EQ(bar->transform().Find("View/List/Item"), &item->transform());
  EXPECT_EQ(GameObject::Find("UIControl/Hidden"), nullptr) << "scene search finds active objects only";
  EXPECT_EQ(ui->FindChild("Hidden"), hidden) << "child search also finds inactive ones";
  EXPECT_EQ(GameObject::Find("UIControl/Missing"), nullptr);

  // Tagged in an order other than that of the hierarchy, so the results below cannot simply follow
  // the order of tagging.
  for (GameObject* tagged : {item, hidden, ui}) tagged->SetTag("Obstacle");
  EXPECT_EQ(GameObject::FindWithTag("Obstacle"), ui);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Obstacle"), (std::vector<GameObject*>{ui, item}))
      << "active objects only, in hierarchy order";
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Mimic").empty());
}

TEST_F(EngineLifecycle, PerClassOrderSettlesWhichStartRunsFirst) {
  auto* go = GameObject::Create("A");
  go->AddComponent<Recorder>("field", 5);
  go->AddComponent<Recorder>("hero", -5);
  go->AddComponent<Recorder>("plain");
  Take();
  runner.Step();
  // The orders are 5, -5 and the default 0, so -5, 0, 5 decides and not the order in which they
  // were added.
  EXPECT_EQ(Take(), (Calls{"hero.Start", "plain.Start", "field.Start"}));
}

TEST_F(EngineLifecycle, DisabledComponentSkipsUpdateAndDelaysStart) {
  auto* go = GameObject::Create("A");
  auto* r = go->AddComponent<Recorder>("a");
  r->recordUpdates = true;
  r->SetEnabled(false);
  Take();
  runner.Frames(2);
  // Switched off right after the add, it had woken but not started. Start is put off until it is
  // enabled again, and then still comes before its first Update.
  EXPECT_EQ(Take(), (Calls{}));
  r->SetEnabled(true);
  runner.Step();
  EXPECT_EQ(Take(), (Calls{"a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(EngineLifecycle, LongFrameReachesATickThatCountsWholeSecondsOncePerFrame) {
  // The game's tick: add frame time, count at most one whole second per frame.
  class SecondCounter : public Component {
   public:
    void Update() override {
      carry += Time::deltaTime();
      // One return per frame at most: whatever exceeds a second stays in carry for later frames,
      // even frames of zero length.
      if (carry < 1.0) return;
      ++seconds;
      carry -= 1.0;
    }
    double carry = 0;
    int seconds = 0;
  };
  auto* counter = GameObject::Create("Clock")->AddComponent<SecondCounter>();
  runner.Step(0.1);  // Start frame
  // The start frame has already added its 0.1 s; without this the sums below would be off by that
  // much.
  counter->carry = 0;
  // The long frame reaches Update uncut. Carry goes from 3.4 to 2.4 with the first second counted,
  // then the two empty frames take it to 1.4 and 0.4 with seconds at 3, and the third empty frame
  // finds less than one second left.
  runner.Step(3.4);
  EXPECT_EQ(counter->seconds, 1);
  EXPECT_NEAR(counter->carry, 2.4, 1e-9);
  runner.Step(0.0);
  runner.Step(0.0);
  EXPECT_EQ(counter->seconds, 3);
  EXPECT_NEAR(counter->carry, 0.4, 1e-9);
  runner.Step(0.0);
  EXPECT_EQ(counter->seconds, 3);
}

TEST_F(EngineLifecycle, ResetRunsDestroyStepsOfSurvivingObjects) {
  auto* keep = GameObject::Create("Keep");
  keep->AddComponent<Recorder>("keep");
  DontDestroyOnLoad(keep);
  Take();
  EngineControl::Reset();
  // Surviving a scene change does not protect from Reset, which still gives the object its closing
  // steps in the usual order.
  EXPECT_EQ(Take(), (Calls{"keep.OnDisable", "keep.OnDestroy"}));
  EXPECT_EQ(EngineControl::LiveObjectCount(), 0);
}

TEST_F(EngineLifecycle, DestroyStepsMayDestroyAndAddComponents) {
  // Each link destroys the next one from its destroy step.
  class Link : public Recorder {
   public:
    using Recorder::Recorder;
    void OnDestroy() override {
      Recorder::OnDestroy();
      // Asks for the next destroy while the engine is already working through the destroys of this
      // frame.
      if (next) Destroy(next);
    }
    Component* next = nullptr;
  };
  // Adds a component to its own dying object.
  class Adder : public Component {
    void OnDestroy() override { gameObject().AddComponent<Recorder>("late"); }
  };
  auto* chain = GameObject::Create("Chain");
  auto* first = chain->AddComponent<Link>("first");
  auto* second = chain->AddComponent<Link>("second");
  first->next = second;
  second->next = chain->AddComponent<Link>("third");
  auto* dying = GameObject::Create("Dying");
  dying->AddComponent<Adder>();
  runner.Step();
  Take();

  Destroy(first);
  Destroy(dying);
  runner.Step();
  // One frame settles it all: destroys asked for during the pass belong to the same pass, and the
  // component added to the dying object still wakes and is then disabled and destroyed with it. No
  // step is left out, and none is left for the next frame.
  EXPECT_EQ(Take(), (Calls{"first.OnDisable", "first.OnDestroy", "second.OnDisable", "second.OnDestroy",
                           "third.OnDisable", "third.OnDestroy", "late.Awake", "late.OnEnable", "late.OnDisable",
                           "late.OnDestroy"}));
  EXPECT_TRUE(chain->components().empty());
  runner.Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(EngineLifecycle, StartThatDestroysAnotherObjectAtOnceSkipsItsStart) {
  class Killer : public Component {
   public:
    // Takes effect at once, since the victim is not in a step of its own. Its Start was due in
    // this same frame, so the engine must not go on to a component that has just gone.
    void Start() override { DestroyImmediate(victim); }
    GameObject* victim = nullptr;
  };
  auto* killer = GameObject::Create("Killer")->AddComponent<Killer>();
  killer->victim = GameObject::Create("Victim");
  killer->victim->AddComponent<Recorder>("victim");
  Take();
  runner.Step();
  EXPECT_EQ(Take(), (Calls{"victim.OnDisable", "victim.OnDestroy"}));
  EXPECT_EQ(EngineControl::LiveObjectCount(), 1);
}

TEST_F(EngineLifecycle, ObjectsMadeUnderADyingParentGoWithIt) {
  // From its destroy step, a child builds under its dying parent and adds to it.
  class Builder : public Component {
   public:
    void OnDestroy() override {
      GameObject* parent = gameObject().parent();
      GameObject::Create("Late", parent)->AddComponent<Recorder>("late child");
      // The parent is already being destroyed, but it still accepts objects and components. They
      // wake at once and later take their own OnDisable and OnDestroy.
      parent->AddComponent<Recorder>("late part");
      rescued->SetParent(parent);  // refused: it would go with the parent unannounced
    }
    GameObject* rescued = nullptr;
  };
  auto* parent = GameObject::Create("Parent");
  auto* builder = GameObject::Create("Child", parent)->AddComponent<Builder>();
  GameObject* elsewhere = GameObject::Create("Elsewhere");
  builder->rescued = elsewhere;
  runner.Step();
  Take();

  Destroy(parent);
  runner.Step();
  EXPECT_EQ(Take(), (Calls{"late child.Awake", "late child.OnEnable", "late part.Awake", "late part.OnEnable",
                           "late child.OnDisable", "late child.OnDestroy", "late part.OnDisable",
                           "late part.OnDestroy"}));
  // The one object left is "Elsewhere", whose move under the dying parent was refused.
  EXPECT_EQ(EngineControl::LiveObjectCount(), 1);
  EXPECT_EQ(elsewhere, GameObject::Find("Elsewhere"));
  EXPECT_EQ(elsewhere->parent(), nullptr);
  runner.Frames(2);  // nothing of the parent is left in the frame
  EXPECT_TRUE(Take().empty());
}

namespace {

// Destroys its own object at once from the step it is given.
class SelfDestroyer : public Recorder {
 public:
  enum class When { Awake, OnEnable, OnDisable };
  // A null target means the component's own object.
  SelfDestroyer(When when, GameObject* target) : Recorder("self"), when_(when), target_(target) {}
  void Awake() override { Act(When::Awake, [this] { Recorder::Awake(); }); }
  void OnEnable() override { Act(When::OnEnable, [this] { Recorder::OnEnable(); }); }
  void OnDisable() override { Act(When::OnDisable, [this] { Recorder::OnDisable(); }); }

 private:
  void Act(When when, const std::function<void()>& record) {
    record();
    // Acts only in the chosen step and only once. The flag is set just when the step matches, so
    // earlier steps do not use it up.
    if (when != when_ || std::exchange(done_, true)) return;
    // The record is made before this call, so the step shows in the list whatever the destroy
    // does.
    DestroyImmediate(target_ ? target_ : &gameObject());
  }
  When when_;
  GameObject* target_;
  bool done_ = false;
};

}  // namespace

TEST_F(EngineLifecycle, DestroyingItsOwnObjectAtOnceFromAWakeOrEnableStepIsSafe) {
  using When = SelfDestroyer::When;
  struct Case {
    const char* what;
    When when;
    bool startInactive;  // woken by SetActive(true) instead of AddComponent
    bool targetParent;   // destroys the parent of its object instead
  };
  const Case cases[] = {
      {"Awake, run-time add", When::Awake, false, false},
      {"Awake, activation", When::Awake, true, false},
      {"OnEnable", When::OnEnable, false, false},
      {"Awake, destroys the parent", When::Awake, false, true},
      {"OnDisable", When::OnDisable, false, false},
  };
  // The destroy waits for the end of the frame, like Destroy: the object still takes its Start.
  const Calls live{"self.Awake", "self.OnEnable", "self.Start", "self.OnDisable", "self.OnDestroy"};
  // There is no Start, because the object was switched off before its first frame, and OnDisable
  // appears once: the later destroy does not repeat it for a component that is already disabled.
  const Calls switchedOff{"self.Awake", "self.OnEnable", "self.OnDisable", "self.OnDestroy"};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // With the parent inactive, the add below does not wake the component; SetActive does it
    // later, which tests the other path into Awake.
    auto* parent = GameObject::Create("Parent", nullptr, !test.startInactive);
    auto* object = GameObject::Create("Object", parent);
    Handle<GameObject> handle = object->handle();
    auto* c = object->AddComponent<SelfDestroyer>(test.when, test.targetParent ? parent : nullptr);
    if (test.startInactive) parent->SetActive(true);
    EXPECT_EQ(c->gameObject().name(), "Object") << "what the add returned is still there";
    if (test.when == When::OnDisable) object->SetActive(false);
    runner.Step();
    EXPECT_EQ(Take(), test.when == When::OnDisable ? switchedOff : live);
    EXPECT_FALSE(handle);
    // Clears away the parent where the case did not destroy it, so that the count can be zero and
    // the next case starts empty.
    if (!test.targetParent) DestroyImmediate(parent);
    EXPECT_EQ(EngineControl::LiveObjectCount(), 0);
  }
}
