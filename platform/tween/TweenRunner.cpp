// The running tweens and the runner object that steps them once per frame.

#include <algorithm>

#include "platform/engine/Handle.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenCore.h"

namespace engine::tween::detail {

namespace {

struct Registry {
  std::vector<std::shared_ptr<TweenCore>> active;
  Handle<GameObject> runner;
};

Registry& Tweens() {
  static Registry registry;
  return registry;
}

void Prune() {
  std::erase_if(Tweens().active, [](const auto& t) { return t->killed; });
}

// Steps every tween after the game's own updates. Destroying it (as an engine reset
// does) ends every tween with it.
class TweenRunner : public Component {
 public:
  static constexpr int kExecutionOrder = 29000;
  int ExecutionOrder() const override { return kExecutionOrder; }

  void Update() override {
    // A copy: callbacks may start and kill tweens. Its buffer is kept from frame to frame.
    running_.assign(Tweens().active.begin(), Tweens().active.end());
    long long frame = Time::frameCount();
    for (auto& t : running_) {
      if (t->killed || t->nested || t->bornFrame == frame) continue;
      if (!t->TargetAlive()) {
        t->killed = true;
        continue;
      }
      t->Advance(t->independentUpdate ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
    running_.clear();
    Prune();
  }

  void OnDestroy() override { Tweens().active.clear(); }

 private:
  std::vector<std::shared_ptr<TweenCore>> running_;
};

void EnsureRunner() {
  Registry& r = Tweens();
  if (r.runner) return;
  GameObject* object = GameObject::Create("TweenRunner");
  DontDestroyOnLoad(object);
  object->AddComponent<TweenRunner>();
  r.runner = object->handle();
}

}  // namespace

void Register(const std::shared_ptr<TweenCore>& tween) {
  EnsureRunner();
  tween->bornFrame = Time::frameCount();
  Tweens().active.push_back(tween);
}

void Unregister(const TweenCore& tween) {
  std::erase_if(Tweens().active, [&](const auto& t) { return t.get() == &tween; });
}

void ForEachOfTarget(TargetKey target, const std::function<void(TweenCore&)>& fn) {
  auto running = Tweens().active;
  for (auto& t : running) {
    if (t->killed || t->nested || t->target != target) continue;
    if (!t->TargetAlive()) {
      t->killed = true;
      continue;
    }
    fn(*t);
  }
  Prune();
}

}  // namespace engine::tween::detail

namespace engine::tween {

namespace {

int CompleteTarget(detail::TargetKey target) {
  int count = 0;
  detail::ForEachOfTarget(target, [&](detail::TweenCore& t) {
    if (t.complete) return;  // a finished tween kept alive (auto-kill off) is done already
    t.CompleteNow();
    ++count;
  });
  return count;
}

int KillTarget(detail::TargetKey target) {
  int count = 0;
  detail::ForEachOfTarget(target, [&](detail::TweenCore& t) {
    t.killed = true;
    ++count;
  });
  return count;
}

}  // namespace

int Complete(const Transform& target) { return CompleteTarget(detail::KeyOf(target)); }
int Complete(const Component& target) { return CompleteTarget(detail::KeyOf(target)); }
int Kill(const Transform& target) { return KillTarget(detail::KeyOf(target)); }
int Kill(const Component& target) { return KillTarget(detail::KeyOf(target)); }

void KillAll() {
  auto& active = detail::Tweens().active;
  for (auto& t : active) t->killed = true;
  active.clear();
}

}  // namespace engine::tween
