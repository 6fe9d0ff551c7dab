#pragma once
// The tween machinery behind the handles of Tween.h; only the tween sources use it.

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace engine::tween::detail {

// Tweens of a transform are keyed by its object, tweens of a component by the component.
using TargetKey = const void*;

inline TargetKey KeyOf(const Transform& target) { return &target.gameObject(); }
inline TargetKey KeyOf(const Component& target) { return &target; }

class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // Settings.
  Ease ease = kDefaultEase;
  int loops = 1;  // -1: for ever
  LoopType loopType = LoopType::Restart;
  double delay = 0;
  bool autoKill = true;
  bool independentUpdate = false;
  std::function<void()> onComplete;
  TargetKey target = nullptr;

  // State.
  bool nested = false;  // owned by a sequence
  bool started = false;
  bool complete = false;
  bool killed = false;
  long long bornFrame = 0;

  bool endless() const { return loops < 0; }
  // One loop's length.
  virtual double LoopDuration() const = 0;
  // Every loop with its delay: the time the tween takes (one loop for endless tweens).
  double Length() const { return delay + LoopDuration() * (endless() ? 1 : loops); }
  virtual bool TargetAlive() const = 0;

  // Puts the tween at a time since its start (its delay not counted), running the
  // callbacks passed on the way.
  virtual void Goto(double time) = 0;

  // Top level: one frame of time.
  void Advance(double dt);
  // Top level: to the end now (the end of the current loop when it loops for ever),
  // with the completion callback; killed when it kills itself on completion.
  void CompleteNow();

 protected:
  struct LoopPoint {
    int loop = 0;
    double timeInLoop = 0;
    bool backward = false;  // a yoyo loop on its way back
  };
  LoopPoint At(double time) const;
  // The end of the current loop of an endless tween.
  virtual void GotoLoopEnd() = 0;
  void EnsureStarted();
  virtual void Startup() {}

 private:
  void Finish();

  double delayElapsed_ = 0;
  double time_ = 0;
};

// A tween of one value: takes its start value when it starts and applies the eased
// share of its change.
class Tweener : public TweenCore {
 public:
  double duration = 0;
  std::function<bool()> alive;
  std::function<void()> startup;
  std::function<void(double share)> apply;

  double LoopDuration() const override { return duration; }
  bool TargetAlive() const override { return !alive || alive(); }
  void Goto(double time) override;

 private:
  void GotoLoopEnd() override;
  void Startup() override;
};

class SequenceCore : public TweenCore {
 public:
  void Append(std::shared_ptr<TweenCore> tween) { steps_.push_back({0, std::move(tween), {}}); }
  void AppendInterval(double seconds) { steps_.push_back({seconds > 0 ? seconds : 0, nullptr, {}}); }
  void AppendCallback(std::function<void()> callback) { steps_.push_back({0, nullptr, std::move(callback)}); }

  double LoopDuration() const override;
  bool TargetAlive() const override;
  void Goto(double time) override;

 private:
  struct Step {
    double interval = 0;
    std::shared_ptr<TweenCore> tween;  // or
    std::function<void()> callback;    // or neither: an interval
    bool passed = false;               // finished (or called) in this loop
    double length() const { return tween ? tween->Length() : interval; }
  };
  void GotoLoopEnd() override;
  // Moves the timeline of the current loop to a point, forwards or backwards.
  void MoveTo(double point);
  void Rewind();

  std::vector<Step> steps_;
  int loop_ = 0;
  double cursor_ = 0;
};

// The running top-level tweens, stepped once per frame by a runner object that is
// created on first use and survives scene loads.
void Register(const std::shared_ptr<TweenCore>& tween);
void Unregister(const TweenCore& tween);
// Calls fn for each running, live top-level tween of the target; dead ones end silently.
void ForEachOfTarget(TargetKey target, const std::function<void(TweenCore&)>& fn);

}  // namespace engine::tween::detail
