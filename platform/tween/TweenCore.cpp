#include "platform/tween/TweenCore.h"

#include <cmath>

namespace engine::tween::detail {

namespace {
// Frame times add up with rounding errors; a tween this close to its end is at its end.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

// ---- TweenCore -------------------------------------------------------------

TweenCore::LoopPoint TweenCore::At(double time) const {
  double d = LoopDuration();
  LoopPoint p;
  if (d <= 0 || (!endless() && time + kTimeEpsilon >= d * loops)) {
    p.loop = endless() ? 0 : loops - 1;
    p.timeInLoop = d > 0 ? d : 0;
  } else {
    p.loop = static_cast<int>(std::floor(time / d));
    p.timeInLoop = time - p.loop * d;
  }
  p.backward = loopType == LoopType::Yoyo && p.loop % 2 == 1;
  return p;
}

void TweenCore::EnsureStarted() {
  if (started) return;
  started = true;
  Startup();
}

void TweenCore::Advance(double dt) {
  if (complete || killed) return;
  if (delayElapsed_ < delay) {
    delayElapsed_ += dt;
    if (delayElapsed_ + kTimeEpsilon < delay) return;
    dt = delayElapsed_ - delay;
    delayElapsed_ = delay;
  }
  time_ += dt;
  if (!endless() && time_ + kTimeEpsilon >= LoopDuration() * loops) {
    time_ = LoopDuration() * loops;
    Goto(time_);
    Finish();
    return;
  }
  Goto(time_);
}

void TweenCore::CompleteNow() {
  if (complete || killed) return;
  if (endless()) {
    EnsureStarted();
    GotoLoopEnd();
  } else {
    time_ = LoopDuration() * loops;
    Goto(time_);
  }
  Finish();
}

void TweenCore::Finish() {
  if (killed) return;  // a callback on the way to the end stopped it: no completion
  complete = true;
  if (onComplete) {
    auto callback = onComplete;  // the callback may replace itself
    callback();
  }
  if (autoKill) killed = true;
}

// ---- Tweener ---------------------------------------------------------------

void Tweener::Startup() {
  if (startup) startup();
}

void Tweener::Goto(double time) {
  EnsureStarted();
  LoopPoint p = At(time);
  double share = duration > 0 ? p.timeInLoop / duration : 1;
  if (p.backward) share = 1 - share;
  if (apply) apply(Evaluate(ease, share));
}

void Tweener::GotoLoopEnd() {
  if (apply) apply(1);
}

}  // namespace engine::tween::detail
