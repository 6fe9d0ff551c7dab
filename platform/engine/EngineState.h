#pragma once
// The engine's internal state: object roots, the components that take frame
// steps, routines, scheduled calls, pending destroys, scenes and the clock.
// Only the engine's own sources include this.

#include <coroutine>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scenes.h"

namespace engine {

// The frame steps a component may take, as bits.
enum class FrameStep : std::uint8_t { FixedUpdate = 1, Update = 2, LateUpdate = 4 };

class Engine {
 public:
  static Engine& Get();

  // Objects.
  std::vector<std::shared_ptr<GameObject>> roots;
  std::uint64_t nextSerial = 1;

  // Awake components by execution order, in creation order within an order.
  // Destroyed entries are nulled (each component knows its slot) and compacted at
  // the end of the frame.
  std::map<int, std::vector<Component*>> live;
  bool liveDirty = false;
  // For each frame step (FixedUpdate, Update, LateUpdate), the enabled components on
  // active objects (those whose OnEnable ran) whose class overrides it, in the awake
  // list's order: by execution order, then by wake order. The awake list also holds
  // every disabled component and every one on an inactive object (most of the UI),
  // and most components take only some of the steps: the steps walk these lists
  // alone. Disabled and destroyed entries are nulled in place and compacted at the
  // end of the frame; an entry enabled during a step goes in at its place.
  struct StepSlot {
    int order;
    std::uint64_t wake;
    Component* component;
  };
  struct StepList {
    std::vector<StepSlot> slots;
    bool dirty = false;
    std::uint64_t inserts = 0;  // entries put in so far (they shift the later ones)
  };
  StepList fixedUpdates, updates, lateUpdates;
  std::uint64_t nextWake = 1;
  // By component class (Component::kind), the frame steps its class does not take,
  // as bits of FrameStep: learnt when Component's own step runs, a fact of the class
  // that outlasts a reset.
  std::vector<std::uint8_t> steplessKinds;
  std::vector<Component*> pendingStart;

  // Objects built inside a scene build or instantiate wake when the outermost ends.
  int buildDepth = 0;
  std::vector<std::weak_ptr<Component>> builtComponents;

  struct RoutineEntry {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Routine::Handle handle;
    bool stopRequested = false;
    bool running = false;
  };
  std::vector<std::unique_ptr<RoutineEntry>> routines;
  std::unordered_map<std::uint64_t, RoutineEntry*> routineById;
  std::uint64_t nextRoutineId = 1;
  RoutineEntry* currentRoutine = nullptr;

  struct InvokeEntry {
    Component* owner;
    std::string name;
    double due;
    long long frame;
    std::function<void()> fn;
    bool dead = false;
  };
  std::vector<InvokeEntry> invokes;

  struct PendingDestroy {
    std::weak_ptr<GameObject> object;
    double due;
  };
  std::vector<PendingDestroy> destroyQueue;
  std::vector<std::weak_ptr<Component>> componentDestroyQueue;
  // Objects given something new after their teardown ran (a component added to a
  // destroyed object, a child created under one); torn down before the destroy ends.
  std::vector<std::weak_ptr<GameObject>> lateArrivals;
  // Objects whose wake, enable or disable step is running, innermost last.
  std::vector<GameObject*> stepObjects;

  std::map<std::string, SceneBuilder, std::less<>> scenes;
  std::string activeScene;
  std::string pendingScene;
  int sceneLoads = 0;  // scenes loaded so far

  // Clock.
  double deltaTime = 0, unscaledDeltaTime = 0, time = 0, realtime = 0;
  long long frameCount = 0;
  double timeScale = 1, fixedDeltaTime = 0.02, fixedAccumulator = 0;

  // Lifecycle.
  void Register(GameObject* object, std::shared_ptr<Component> component);
  void Wake(Component* c);
  void Enable(Component* c);
  void Disable(Component* c);
  void BecameActive(GameObject* object);
  void BecameInactive(GameObject* object);
  void DestroyNow(GameObject* object);
  void JoinTeardown(GameObject* object) { lateArrivals.push_back(object->weak_from_this()); }
  void DestroyComponentNow(Component* c);
  void BeginBuild() { ++buildDepth; }
  void EndBuild();

  // Routines.
  RoutineHandle StartRoutine(Component* owner, Routine routine);
  void StopRoutine(RoutineEntry* entry);
  void StopRoutinesOf(Component* owner);
  void Resume(RoutineEntry* entry);
  void ResumeDue(bool endOfFrame);
  bool ConditionHolds(RoutineEntry* entry);

  // Frame.
  void Step(double frameTime);
  void Reset();
  // Component's own step ran: the component's class does not take it, so neither it
  // nor a later component of its class walks in that step.
  void TakesNoStep(Component* c, FrameStep step);

 private:
  template <class Fn>
  void ForEachIn(StepList& list, Fn fn);
  void JoinSteps(Component* c);
  bool TakesStep(const Component& c, FrameStep step) const;
  StepList& ListOf(FrameStep step);
  void LeaveSteps(Component* c);
  void Join(StepList& list, Component* c);
  void Leave(StepList& list, Component* c);
  void RunStarts();
  void RunInvokes();
  void RunDestroys();
  void LoadPendingScene();
  void Compact();
  void ForgetComponent(Component* c);
  void RunStep(Component* c, void (Component::*step)());
  bool StepRunsInside(const GameObject* object) const;
  void DisableTree(GameObject* root);
  void TearDownComponents(GameObject* object);
  void TearDown(GameObject* root);
  void TearDownLateArrivals();
  void DetachFromOwner(GameObject* object);
};

// Opens a build for its lifetime: objects created meanwhile wake when it closes.
class BuildScope {
 public:
  BuildScope() { Engine::Get().BeginBuild(); }
  ~BuildScope() { Engine::Get().EndBuild(); }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
