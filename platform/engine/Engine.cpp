/*
 * Runs the simulation from one shared Engine: Step advances the clocks, then goes through fixed
 * steps, starts, updates, routines, delayed calls, late updates, destruction and a pending scene
 * load. Components enter through Register, which wakes them at once or, during a build, leaves
 * them to EndBuild; waking fixes their place in step lists sorted by execution order and wake
 * order. Callbacks may add, disable or destroy components while a list is being walked, so removal
 * nulls or marks an entry and the erasing waits until the walk is over. Runner, Time and
 * SceneManager are thin faces over the same state.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/engine/AppPause.h"
#include "platform/engine/Application.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DeviceInput.h"
#include "platform/engine/EngineState.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/physics/ColliderTaps.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"

namespace engine {

namespace {
// Fixed steps gathered in one frame stop at this much time, so a long frame does
// not run the fixed step for ever.
constexpr double kMaxFixedTimePerFrame = 1.0 / 3.0;
// Slack for rounding in summed frame times: 0.1 added ten times gives slightly less than 1.0, and
// a wait of one second would otherwise end a frame late.
constexpr double kTimeEpsilon = 1e-9;

// Marks a flag for its lifetime, also when what runs meanwhile throws.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  // Clears the flag instead of restoring its earlier value, so the flag must be unset on entry; a
  // nested scope on the same flag would clear it too early.
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

// Children pushed last to first, so the first child is taken first.
void PushChildren(const GameObject& object, std::vector<std::shared_ptr<GameObject>>& pending) {
  const auto& children = object.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(*it);
}

// The first slot at or after the place of (order, wake).
std::vector<Engine::StepSlot>::iterator StepPlace(std::vector<Engine::StepSlot>& slots, int order, std::uint64_t wake) {
  // Pairs compare by order first and wake second: (0, 5) stands before (0, 9), and both stand
  // before (1, 2).
  return std::lower_bound(slots.begin(), slots.end(), std::pair{order, wake},
                          [](const Engine::StepSlot& slot, const std::pair<int, std::uint64_t>& key) {
                            return std::pair{slot.order, slot.wake} < key;
                          });
}

}  // namespace

Engine& Engine::Get() {
  static Engine engine;
  return engine;
}

// ---- lifecycle -------------------------------------------------------------

void Engine::Register(GameObject* object, std::shared_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = object;
  c->serial_ = nextSerial++;
  object->components_.push_back(std::move(component));
  if (object->destroyed_) JoinTeardown(object);
  if (buildDepth > 0) {
    // Held weakly, so a component that dies during the build drops out when EndBuild tries to lock
    // it.
    builtComponents.push_back(c->weak_from_this());
    return;
  }
  if (object->activeInHierarchy()) Wake(c);
}

// Wake, enable and disable steps run marked: destroying their object (or one above
// it) at once from inside them waits for the end of the frame instead.
void Engine::RunStep(Component* c, void (Component::*step)()) {
  stepObjects.push_back(c->gameObject_);
  // Popping in a destructor keeps the stack right when the step throws. Steps nest, for example
  // when an Awake adds a component that wakes at once, so this must stay a stack.
  struct Pop {
    std::vector<GameObject*>& stack;
    ~Pop() { stack.pop_back(); }
  } pop{stepObjects};
  (c->*step)();
}

// Climbs from the object of each running step through its parents, so a step on a grandchild also
// holds back the destruction of its grandparent.
bool Engine::StepRunsInside(const GameObject* object) const {
  for (const GameObject* running : stepObjects)
    for (const GameObject* o = running; o; o = o->parent_)
      if (o == object) return true;
  return false;
}

void Engine::Wake(Component* c) {
  if (c->awakened_ || c->destroyed_) return;
  // Set before Awake runs, so a nested activation cannot wake the component twice.
  c->awakened_ = true;
  // Frozen here because the live buckets and step lists are searched by this value; if
  // ExecutionOrder() later answered differently, the component's slots could not be found by it.
  c->order_ = c->ExecutionOrder();
  c->wake_ = nextWake++;
  auto& bucket = live[c->order_];
  c->liveIndex_ = bucket.size();
  bucket.push_back(c);
  RunStep(c, &Component::Awake);
  // Awake may have destroyed, disabled or deactivated the component, so its state is read afresh;
  // if Awake already led to Enable, enableCalled_ makes this call return at once.
  if (!c->destroyed_ && c->enabled_ && c->gameObject_->activeInHierarchy()) Enable(c);
}

void Engine::Enable(Component* c) {
  if (c->enableCalled_ || c->destroyed_) return;
  // Set before OnEnable runs, so a Disable from inside that step sees that OnDisable is owed, and
  // a nested Enable does nothing.
  c->enableCalled_ = true;
  JoinSteps(c);
  // A component switched off and on again before its Start keeps the queue slot it has; a second
  // one would put it in the batch twice.
  if (!c->started_ && !c->startQueued_) {
    c->startQueued_ = true;
    c->startIndex_ = pendingStart.size();
    pendingStart.push_back(c);
  }
  RunStep(c, &Component::OnEnable);
}

void Engine::Disable(Component* c) {
  if (!c->enableCalled_) return;
  // Cleared before OnDisable runs, so a step that deactivates its own object does not get a second
  // OnDisable.
  c->enableCalled_ = false;
  LeaveSteps(c);
  RunStep(c, &Component::OnDisable);
}

void Engine::BecameActive(GameObject* object) {
  std::shared_ptr<GameObject> keep = object->shared_from_this();
  // Index loops: a component may add components or children while it wakes.
  for (std::size_t i = 0; i < object->components_.size(); ++i) {
    if (object->destroyed_ || !object->activeInHierarchy()) return;  // a component switched its object off
    Component* c = object->components_[i].get();
    if (c->destroyed_) continue;
    if (!c->awakened_) {
      if (buildDepth > 0) {
        builtComponents.push_back(c->weak_from_this());
        continue;
      }
      Wake(c);
    } else if (c->enabled_) {
      Enable(c);
    }
  }
  // Copied after the object's own components have woken, so children they added are included,
  // while changes made by waking children cannot disturb the loop.
  auto children = object->children_;
  for (auto& child : children)
    if (!child->destroyed_ && child->activeSelf_ && object->activeInHierarchy()) BecameActive(child.get());
}

void Engine::BecameInactive(GameObject* object) {
  std::shared_ptr<GameObject> keep = object->shared_from_this();
  for (std::size_t i = 0; i < object->components_.size(); ++i) {
    Component* c = object->components_[i].get();
    Disable(c);
    // Called even where no disable step was owed: SetEnabled(false) leaves a component's routines
    // running, but deactivating the object ends them.
    StopRoutinesOf(c);
  }
  auto children = object->children_;
  for (auto& child : children)
    if (child->activeSelf_) BecameInactive(child.get());
}

void Engine::EndBuild() {
  // Builds may nest; inner ones leave their components in the list for the outermost to wake, so
  // execution order holds across the whole build.
  if (--buildDepth > 0) return;
  std::vector<std::shared_ptr<Component>> built;
  for (auto& weak : builtComponents)
    if (auto c = weak.lock()) built.push_back(std::move(c));
  builtComponents.clear();
  // The stable sort keeps the order of listing among components with equal execution order.
  std::stable_sort(built.begin(), built.end(),
                   [](const auto& a, const auto& b) { return a->ExecutionOrder() < b->ExecutionOrder(); });
  // Checked at each turn, since an earlier Awake may have woken, destroyed or deactivated a later
  // component. It also covers one listed twice, by Register and by BecameActive.
  for (auto& c : built)
    if (!c->awakened_ && !c->destroyed_ && c->gameObject_->activeInHierarchy()) Wake(c.get());
}

void Engine::ForgetComponent(Component* c) {
  StopRoutinesOf(c);
  for (auto& inv : invokes)
    if (inv.owner == c) inv.dead = true;
  // Slots are checked before they are cleared: a slot may have been compacted or reused.
  if (c->awakened_) {
    auto& bucket = live[c->order_];
    // Nulled, not erased, so the liveIndex_ of the other components in the bucket stays right
    // until Compact renumbers them.
    if (c->liveIndex_ < bucket.size() && bucket[c->liveIndex_] == c) bucket[c->liveIndex_] = nullptr;
    liveDirty = true;
    LeaveSteps(c);
  }
  if (c->startQueued_ && c->startIndex_ < pendingStart.size() && pendingStart[c->startIndex_] == c)
    pendingStart[c->startIndex_] = nullptr;
}

// Trees are walked with a list of their own, not the call stack, so depth has no limit.
void Engine::DisableTree(GameObject* root) {
  std::vector<std::shared_ptr<GameObject>> pending{root->shared_from_this()};
  while (!pending.empty()) {
    std::shared_ptr<GameObject> object = std::move(pending.back());
    pending.pop_back();
    if (object->destroyed_) continue;
    for (std::size_t i = 0; i < object->components_.size(); ++i) Disable(object->components_[i].get());
    PushChildren(*object, pending);
  }
}

void Engine::TearDownComponents(GameObject* object) {
  // Index loop: a destroy step may add components to its own object; those are torn down too.
  for (std::size_t i = 0; i < object->components_.size(); ++i) {
    Component* c = object->components_[i].get();
    if (c->destroyed_) continue;
    Disable(c);  // owed only by a component added after the disable steps
    bool wasAwake = c->awakened_;
    // Marked and forgotten before OnDestroy, so during that step the component counts as
    // destroyed, and its routines and delayed calls are already gone.
    c->destroyed_ = true;
    ForgetComponent(c);
    if (wasAwake) c->OnDestroy();
  }
  // Set last: while the destroy steps run, Register still treats the object as living, and the
  // loop above picks up what they add.
  object->destroyed_ = true;
}

void Engine::TearDown(GameObject* root) {
  std::vector<std::shared_ptr<GameObject>> pending{root->shared_from_this()};
  while (!pending.empty()) {
    std::shared_ptr<GameObject> object = std::move(pending.back());
    pending.pop_back();
    // The root skips these tests because TearDownLateArrivals may pass an object that is already
    // destroyed but has gained components or children. A parent is torn down before its children
    // are pushed, which the parent test below relies on.
    if (object.get() != root) {
      if (object->destroyed_) continue;  // a destroy step destroyed it at once, with its children
      if (!object->parent_ || !object->parent_->destroyed_) continue;  // moved out from under the dying
    }
    TearDownComponents(object.get());
    PushChildren(*object, pending);
  }
}

void Engine::TearDownLateArrivals() {
  // Taking the list out before walking it lets teardown steps add new arrivals to a fresh one; the
  // outer loop repeats until a round adds none.
  while (!lateArrivals.empty())
    for (auto& weak : std::exchange(lateArrivals, {}))
      if (auto object = weak.lock(); object && (object->destroyed_ || (object->parent_ && object->parent_->destroyed_)))
        TearDown(object.get());
}

void Engine::DetachFromOwner(GameObject* object) {
  // An object without a parent is owned by the roots list, so the same search and erase serve both
  // cases.
  auto& siblings = object->parent_ ? object->parent_->children_ : roots;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == object; });
  if (it == siblings.end()) return;
  std::shared_ptr<GameObject> keep = *it;  // released when this function returns
  siblings.erase(it);
  object->parent_ = nullptr;
  GameObject::HierarchyChanged();
}

void Engine::DestroyNow(GameObject* object) {
  if (!object || object->destroyed_) return;
  if (StepRunsInside(object)) {
    Destroy(object);  // its own wake, enable or disable step is still running
    return;
  }
  std::shared_ptr<GameObject> keep = object->shared_from_this();
  // Disable steps first (only where they are owed), then destroy steps.
  DisableTree(object);
  if (object->destroyed_) return;  // a disable step destroyed it already
  TearDown(object);
  TearDownLateArrivals();
  // Detaching comes last because the teardown passes read parent links to tell what belongs to the
  // dying tree.
  DetachFromOwner(object);
}

void Engine::DestroyComponentNow(Component* c) {
  if (!c || c->destroyed_) return;
  // The erase below drops the object's own reference, which may be the last one; this copy keeps
  // the component valid through OnDestroy and serves as the value to erase.
  std::shared_ptr<Component> keep = c->shared_from_this();
  Disable(c);
  bool wasAwake = c->awakened_;
  c->destroyed_ = true;
  ForgetComponent(c);
  if (wasAwake) c->OnDestroy();
  auto& list = c->gameObject_->components_;
  list.erase(std::remove(list.begin(), list.end(), keep), list.end());
}

// ---- routines --------------------------------------------------------------

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
  if (!owner->isActiveAndEnabled()) {
    Debug::LogError("a routine cannot start on the inactive object '" + owner->gameObject().name() + "'");
    return {};
  }
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextRoutineId++;
  entry->owner = owner;
  entry->handle = routine.Release();
  RoutineEntry* raw = entry.get();
  // Listed before the first Resume, so StopAllCoroutines called in the routine's first stretch
  // finds it. The entry is held by unique_ptr, so this pointer survives growth of the vector. If
  // the routine ends within that stretch, the returned handle already reports it as not running.
  routineById[raw->id] = raw;
  routines.push_back(std::move(entry));
  RoutineHandle handle(raw->id);
  Resume(raw);
  return handle;
}

void Engine::Resume(RoutineEntry* entry) {
  // A routine may start another while it runs; restoring the outer one afterwards lets its next
  // wait be written to the right promise.
  RoutineEntry* outer = currentRoutine;
  currentRoutine = entry;
  entry->running = true;
  entry->handle.promise().wait = {};
  entry->handle.resume();
  entry->running = false;
  currentRoutine = outer;
  // Copied out first, because StopRoutine destroys the coroutine frame and the promise that holds
  // the error.
  std::exception_ptr error = entry->handle.promise().error;
  if (entry->handle.done() || entry->stopRequested) StopRoutine(entry);
  if (error) std::rethrow_exception(error);
}

void Engine::StopRoutine(RoutineEntry* entry) {
  // An empty handle marks a finished entry. The entry stays in routines until Compact, so loops
  // over the vector and pointers to it hold while routines stop.
  if (!entry->handle) return;
  if (entry->running) {  // stopped from inside itself: finish once it suspends
    entry->stopRequested = true;
    return;
  }
  entry->handle.destroy();
  entry->handle = {};
  routineById.erase(entry->id);
}

void Engine::StopRoutinesOf(Component* owner) {
  for (auto& entry : routines)
    if (entry->handle && entry->owner == owner) StopRoutine(entry.get());
}

void Engine::ResumeDue(bool endOfFrame) {
  // Routines started during this pass have already run their first stretch and are left out. With
  // one visit per entry, a routine that waits for the end of frame again in the end-of-frame pass
  // resumes next frame, not twice in this one.
  std::size_t count = routines.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry* entry = routines[i].get();
    if (!entry->handle || entry->running) continue;
    const RoutineWait& w = entry->handle.promise().wait;
    bool due = false;
    switch (w.kind) {
      case RoutineWait::Kind::EndOfFrame:
        due = endOfFrame && frameCount >= w.frame;
        break;
      case RoutineWait::Kind::Seconds:
        // A wait of 0.5 begun at frame 10 and time 2.0 has until 2.5 and frame 11; with scaled
        // frames of 0.1 it comes due at frame 15. A time scale of 0 holds it back, but not a wait
        // in real seconds.
        due = !endOfFrame && frameCount >= w.frame && time + kTimeEpsilon >= w.until;
        break;
      case RoutineWait::Kind::RealSeconds:
        due = !endOfFrame && frameCount >= w.frame && realtime + kTimeEpsilon >= w.until;
        break;
      case RoutineWait::Kind::Frames:
      case RoutineWait::Kind::None:
        due = !endOfFrame && frameCount >= w.frame;
        break;
      case RoutineWait::Kind::Until:
        // The condition is asked last, once the frame test has passed. The call may destroy the
        // coroutine frame that w refers into, so w must not be read after it.
        due = !endOfFrame && frameCount >= w.frame && w.ready && ConditionHolds(entry);
        break;
    }
    if (due && entry->handle) Resume(entry);
  }
}

bool Engine::ConditionHolds(RoutineEntry* entry) {
  // The condition runs as part of its routine: a stop from inside it (directly, by
  // switching the object off or by destroying it) takes effect once it has returned.
  bool holds = false;
  {
    // While the flag is set, StopRoutine just records the request; destroying the frame now would
    // free the condition while it is being called.
    FlagScope running(entry->running);
    holds = entry->handle.promise().wait.ready();
  }
  if (!entry->stopRequested) return holds;
  StopRoutine(entry);
  return false;
}

void detail::SetWait(RoutineWait::Kind kind, double amount, std::function<bool()> ready) {
  Engine& e = Engine::Get();
  if (!e.currentRoutine) throw std::logic_error("a routine wait outside a running routine");
  RoutineWait& w = e.currentRoutine->handle.promise().wait;
  bool timed = kind == RoutineWait::Kind::Seconds || kind == RoutineWait::Kind::RealSeconds;
  // A NaN would make the due test fail at every frame and positive infinity would never be
  // reached, so the routine would hang.
  if (timed && !std::isfinite(amount)) {
    Debug::LogError("a routine was told to wait " + std::to_string(amount) + " seconds; it waits one frame instead");
    amount = 0;
  }
  w.kind = kind;
  w.ready = std::move(ready);
  w.frame = e.frameCount + 1;  // every wait but the end of frame lasts at least one frame
  switch (kind) {
    case RoutineWait::Kind::Seconds: w.until = e.time + amount; break;
    case RoutineWait::Kind::RealSeconds: w.until = e.realtime + amount; break;
    // At frame 10, an amount of 3 comes due at frame 13; 0 or a negative amount is raised to 1 and
    // comes due at frame 11.
    case RoutineWait::Kind::Frames: w.frame = e.frameCount + std::max<long long>(1, static_cast<long long>(amount)); break;
    // The current frame suffices: a wait begun during Update is met by the end-of-frame pass of
    // the same frame.
    case RoutineWait::Kind::EndOfFrame: w.frame = e.frameCount; break;
    default: break;
  }
}

bool RoutineHandle::IsRunning() const {
  auto& byId = Engine::Get().routineById;
  // StopRoutine removes the id when a routine ends or is stopped. Ids come from a counter that
  // Reset leaves running, so an old handle does not match a newer routine.
  return id_ != 0 && byId.count(id_) != 0;
}

// ---- frame -----------------------------------------------------------------

// Joining and leaving the step lists.
void Engine::JoinSteps(Component* c) {
  // Until Wake has set order_ and wake_, the component has no place in the sorted lists.
  if (!c->awakened_) return;
  for (FrameStep step : {FrameStep::FixedUpdate, FrameStep::Update, FrameStep::LateUpdate})
    if (TakesStep(*c, step)) Join(ListOf(step), c);
}

bool Engine::TakesStep(const Component& c, FrameStep step) const {
  const std::uint32_t kind = c.kind();
  // A class is assumed to take a step until Component's own version of it runs and records
  // otherwise through TakesNoStep, so a kind beyond the table's end still takes it.
  return kind >= steplessKinds.size() || (steplessKinds[kind] & static_cast<std::uint8_t>(step)) == 0;
}

Engine::StepList& Engine::ListOf(FrameStep step) {
  switch (step) {
    case FrameStep::FixedUpdate:
      return fixedUpdates;
    case FrameStep::Update:
      return updates;
    case FrameStep::LateUpdate:
      break;
  }
  return lateUpdates;
}

void Engine::TakesNoStep(Component* c, FrameStep step) {
  const std::uint32_t kind = c->kind();
  if (kind >= steplessKinds.size()) steplessKinds.resize(kind + 1, 0);
  steplessKinds[kind] |= static_cast<std::uint8_t>(step);
  // Takes out this component alone; others of its class already in the list leave when their own
  // turn reaches the base step, and later ones do not join.
  Leave(ListOf(step), c);
}

void Engine::LeaveSteps(Component* c) {
  Leave(fixedUpdates, c);
  Leave(updates, c);
  Leave(lateUpdates, c);
}

// Its own slot is taken back when it still stands (nulled by a disable this frame).
void Engine::Join(StepList& list, Component* c) {
  auto place = StepPlace(list.slots, c->order_, c->wake_);
  // Wake numbers are unique, so an equal place is this component's own slot. Refilling it shifts
  // nothing, which is why inserts is not counted up here.
  if (place != list.slots.end() && place->wake == c->wake_ && place->order == c->order_) {
    place->component = c;
    return;
  }
  list.slots.insert(place, {c->order_, c->wake_, c});
  ++list.inserts;
}

void Engine::Leave(StepList& list, Component* c) {
  auto place = StepPlace(list.slots, c->order_, c->wake_);
  // The place found may be another component's if this one did not join, or its own slot already
  // nulled; comparing the pointer covers both.
  if (place == list.slots.end() || place->component != c) return;
  place->component = nullptr;
  list.dirty = true;
}

// The step goes to the components that are started, enabled and alive when their
// turn comes, so one switched off or destroyed by an earlier one is skipped, and
// one switched on by an earlier one still takes the step when its place is later.
template <class Fn>
void Engine::ForEachIn(StepList& list, Fn fn) {
  for (std::size_t i = 0; i < list.slots.size(); ++i) {
    Component* c = list.slots[i].component;
    if (!c || !c->started_ || !c->enableCalled_ || c->destroyed_) continue;
    // Copied, since an insertion during the call can move the vector's storage.
    const StepSlot visited = list.slots[i];
    const std::uint64_t inserts = list.inserts;
    fn(c);
    // Entries put in meanwhile shift the later ones: go on after the place of the one just stepped.
    if (list.inserts != inserts) {
      // If slot (0, 5) at index 2 was stepped and an entry of order -1 came in before it, the
      // stepped slot is now at index 3. The search for (0, 6) gives 4, i becomes 3, and the loop's
      // increment goes on at 4. The stepped slot still stands before the result, so the
      // subtraction does not pass below 0.
      auto next = StepPlace(list.slots, visited.order, visited.wake + 1);
      i = static_cast<std::size_t>(next - list.slots.begin()) - 1;
    }
  }
}

void Engine::RunStarts() {
  // A Start may create components that queue their own; repeating until the queue is empty starts
  // those too before this frame's updates.
  while (!pendingStart.empty()) {
    // Owning the batch keeps a component alive while an earlier Start destroys it at once.
    std::vector<std::shared_ptr<Component>> batch;
    for (Component* c : std::exchange(pendingStart, {}))
      if (c) batch.push_back(c->shared_from_this());
    std::stable_sort(batch.begin(), batch.end(),
                     [](const auto& a, const auto& b) { return a->ExecutionOrder() < b->ExecutionOrder(); });
    for (const auto& c : batch) {
      if (c->destroyed_ || c->started_) continue;
      // Cleared before the active test, so a component skipped here can be queued again by Enable.
      c->startQueued_ = false;
      if (!c->isActiveAndEnabled()) continue;  // queued again when it is next enabled
      c->started_ = true;
      c->Start();
    }
  }
}

void Engine::RunInvokes() {
  // Calls queued by the functions run here lie past this count and wait for a later frame.
  std::size_t count = invokes.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (invokes[i].dead || frameCount < invokes[i].frame || time + kTimeEpsilon < invokes[i].due) continue;
    // Marked before the call, so IsInvoking asked from inside no longer counts it.
    invokes[i].dead = true;
    // Moved out because the function may queue another call, and the growing vector would move the
    // entry from under the running function.
    auto fn = std::move(invokes[i].fn);
    fn();
  }
  std::erase_if(invokes, [](const InvokeEntry& e) { return e.dead; });
}

void Engine::RunDestroys() {
  // A component's disable or destroy step may queue more components; they go in this frame.
  while (!componentDestroyQueue.empty())
    for (auto& weak : std::exchange(componentDestroyQueue, {}))
      if (auto c = weak.lock()) DestroyComponentNow(c.get());
  std::vector<std::weak_ptr<GameObject>> due;
  // Due objects are gathered first and destroyed afterwards, so destroy steps that queue more
  // objects do not change the queue while it is being filtered.
  std::erase_if(destroyQueue, [&](const PendingDestroy& p) {
    if (p.object.expired()) return true;
    if (time + kTimeEpsilon < p.due) return false;
    due.push_back(p.object);
    return true;
  });
  for (auto& weak : due)
    if (auto o = weak.lock()) DestroyNow(o.get());
}

void Engine::LoadPendingScene() {
  if (pendingScene.empty()) return;
  // Taken out before the old scene goes, so a LoadScene from one of its destroy steps stays
  // pending for the next frame.
  std::string name = std::exchange(pendingScene, {});
  // Walked as a copy because DestroyNow removes objects from roots.
  auto old = roots;
  for (auto& root : old)
    if (!root->survives_) DestroyNow(root.get());
  activeScene = name;
  ++sceneLoads;
  // A copy, so registering the same name again from inside the builder does not replace the
  // function being run.
  SceneBuilder builder = scenes.at(name);
  BuildScope scope;
  builder();
}

// Moves slots and frees finished routines, so it must not run during a walk of these lists; Step
// calls it last.
void Engine::Compact() {
  if (liveDirty) {
    for (auto& [order, bucket] : live) {
      std::erase(bucket, nullptr);
      // ForgetComponent finds a component by this index, so it must follow the erase.
      for (std::size_t i = 0; i < bucket.size(); ++i) bucket[i]->liveIndex_ = i;
    }
    liveDirty = false;
  }
  for (StepList* list : {&fixedUpdates, &updates, &lateUpdates}) {
    if (!list->dirty) continue;
    std::erase_if(list->slots, [](const StepSlot& slot) { return !slot.component; });
    list->dirty = false;
  }
  std::erase_if(routines, [](const auto& r) { return !r->handle; });
}

void Engine::Step(double frameTime) {
  unscaledDeltaTime = frameTime;
  deltaTime = frameTime * timeScale;
  time += deltaTime;
  realtime += frameTime;
  ++frameCount;

  // With 0.05 s gathered and a fixed step of 0.02 s, two steps run, if the step limit allows, and
  // 0.01 s carries over to the next frame. The gathered time is scaled, so a time scale of 0 adds
  // nothing.
  fixedAccumulator = std::min(fixedAccumulator + deltaTime, kMaxFixedTimePerFrame);
  int fixedSteps = 0;
  while (fixedDeltaTime > 0 && fixedAccumulator + kTimeEpsilon >= fixedDeltaTime) {
    if (++fixedSteps > Time::maxFixedStepsPerFrame) {
      fixedAccumulator = 0;  // a step too small to use up the time gathered
      break;
    }
    fixedAccumulator -= fixedDeltaTime;
    ForEachIn(fixedUpdates, [](Component* c) { c->FixedUpdate(); });
    Physics2D::Simulate(fixedDeltaTime);
    Physics::Simulate(fixedDeltaTime);
  }

  // Comes after the fixed steps, and the walk skips components not yet started, so a component's
  // first FixedUpdate falls in a later frame than its Start.
  RunStarts();
  ColliderTaps::Dispatch();
  ForEachIn(updates, [](Component* c) { c->Update(); });
  ResumeDue(false);
  RunInvokes();
  ForEachIn(lateUpdates, [](Component* c) { c->LateUpdate(); });
  ResumeDue(true);
  Camera::RenderTargetCameras();
  RunDestroys();
  // Loading before Compact lets the slots left by the old scene be dropped in the same frame.
  LoadPendingScene();
  Compact();
}

void Engine::Reset() {
  pendingScene.clear();
  auto old = roots;
  // The normal path, so disable and destroy steps still run; the clearing below then removes
  // whatever those steps queued or created. The answers in steplessKinds are kept, as class
  // numbers last for the whole process.
  for (auto& root : old) DestroyNow(root.get());
  roots.clear();
  for (auto& r : routines)
    if (r->handle) r->handle.destroy();
  routines.clear();
  routineById.clear();
  currentRoutine = nullptr;
  invokes.clear();
  destroyQueue.clear();
  componentDestroyQueue.clear();
  lateArrivals.clear();
  stepObjects.clear();
  live.clear();
  liveDirty = false;
  fixedUpdates = {};
  updates = {};
  lateUpdates = {};
  pendingStart.clear();
  builtComponents.clear();
  buildDepth = 0;
  scenes.clear();
  activeScene.clear();
  deltaTime = unscaledDeltaTime = time = realtime = 0;
  frameCount = 0;
  timeScale = 1;
  fixedDeltaTime = 0.02;
  fixedAccumulator = 0;
  Random::Seed(5489u);
  Random::ClearScript();
  Application::State() = {};
  Resources::Clear();
  AudioLog::Clear();
  Physics2D::Reset();
  Physics::Reset();
  DeviceInput::Clear();
  AppLifecycle::Clear();
}

// ---- public faces ----------------------------------------------------------

void Runner::Step(double frameTime) { Engine::Get().Step(frameTime); }

void Runner::Frames(int count) {
  for (int i = 0; i < count; ++i) Step();
}

void Runner::RunFor(double seconds) {
  // Measured in real time, so a time scale of 0 does not make the loop endless; the slack avoids
  // an extra frame when the summed frame times fall just short.
  double end = Engine::Get().realtime + seconds - kTimeEpsilon;
  while (Engine::Get().realtime < end) Step();
}

bool Runner::RunUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    // Tested before stepping, so a condition that already holds costs no frame; the last test
    // after the loop sees the result of the final step.
    if (condition()) return true;
    Step();
  }
  return condition();
}

void EngineControl::Reset() { Engine::Get().Reset(); }

// Counts what can be reached from the roots, inactive objects included.
int EngineControl::LiveObjectCount() {
  int count = 0;
  std::vector<std::shared_ptr<GameObject>> pending(Engine::Get().roots);
  while (!pending.empty()) {
    std::shared_ptr<GameObject> object = std::move(pending.back());
    pending.pop_back();
    ++count;
    PushChildren(*object, pending);
  }
  return count;
}

// Read from the id map, because the routines vector also holds finished entries until Compact.
int EngineControl::RunningRoutineCount() { return static_cast<int>(Engine::Get().routineById.size()); }

double Time::deltaTime() { return Engine::Get().deltaTime; }
double Time::unscaledDeltaTime() { return Engine::Get().unscaledDeltaTime; }
double Time::time() { return Engine::Get().time; }
double Time::realtimeSinceStartup() { return Engine::Get().realtime; }
long long Time::frameCount() { return Engine::Get().frameCount; }
double Time::timeScale() { return Engine::Get().timeScale; }
// A negative scale becomes 0, which keeps scaled time from running backwards.
void Time::SetTimeScale(double scale) { Engine::Get().timeScale = std::max(0.0, scale); }
double Time::fixedDeltaTime() { return Engine::Get().fixedDeltaTime; }
// Zero or a negative value turns fixed steps and the physics run with them off, as Step's loop
// requires a value above 0.
void Time::SetFixedDeltaTime(double seconds) { Engine::Get().fixedDeltaTime = seconds; }

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
  Engine::Get().scenes[name] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
  auto& scenes = Engine::Get().scenes;
  return scenes.find(name) != scenes.end();
}

bool SceneManager::LoadScene(const std::string& name) {
  if (!IsRegistered(name)) {
    Debug::LogError("no scene is registered under the name '" + name + "'");
    return false;
  }
  // Just noted here and carried out near the end of Step; a second call before then replaces the
  // first.
  Engine::Get().pendingScene = name;
  return true;
}

const std::string& SceneManager::GetActiveSceneName() { return Engine::Get().activeScene; }
bool SceneManager::IsLoadPending() { return !Engine::Get().pendingScene.empty(); }
int SceneManager::LoadCount() { return Engine::Get().sceneLoads; }

}  // namespace engine
