#include "platform/tween/TweenCore.h"

#include <algorithm>

namespace engine::tween::detail {

double SequenceCore::LoopDuration() const {
  double total = 0;
  for (const auto& step : steps_) total += step.length();
  return total;
}

bool SequenceCore::TargetAlive() const {
  return std::all_of(steps_.begin(), steps_.end(), [](const Step& s) { return !s.tween || s.tween->TargetAlive(); });
}

void SequenceCore::Goto(double time) {
  EnsureStarted();
  LoopPoint p = At(time);
  if (p.loop < loop_) {  // sent back (an outer sequence rewinds this one)
    Rewind();
    loop_ = 0;
  }
  double length = LoopDuration();
  // Finish the loops passed since the last call before entering the new one.
  while (loop_ < p.loop) {
    bool backward = loopType == LoopType::Yoyo && loop_ % 2 == 1;
    MoveTo(backward ? 0 : length);
    ++loop_;
    if (loopType == LoopType::Restart) Rewind();
  }
  MoveTo(p.backward ? length - p.timeInLoop : p.timeInLoop);
}

void SequenceCore::GotoLoopEnd() { MoveTo(LoopDuration()); }

void SequenceCore::MoveTo(double point) {
  std::vector<double> starts;
  double at = 0;
  for (const auto& step : steps_) {
    starts.push_back(at);
    at += step.length();
  }
  if (point >= cursor_) {
    // Forwards, in order: later steps win where several tween the same value.
    for (std::size_t i = 0; i < steps_.size(); ++i) {
      Step& step = steps_[i];
      if (starts[i] > point) break;
      if (step.passed) continue;
      if (step.callback) {
        step.passed = true;
        auto callback = step.callback;  // the callback may change the sequence
        callback();
        if (killed) break;
        continue;
      }
      if (!step.tween) continue;
      double local = point - starts[i] - step.tween->delay;
      if (local < 0) continue;
      double span = step.length() - step.tween->delay;
      step.tween->Goto(std::min(local, span));
      if (local >= span) {
        step.passed = true;
        if (auto callback = step.tween->onComplete) callback();
        if (killed) break;
      }
    }
  } else {
    // Backwards (a yoyo loop), in reverse order; steps passed back over run again.
    for (std::size_t i = steps_.size(); i-- > 0;) {
      Step& step = steps_[i];
      double end = starts[i] + step.length();
      if (starts[i] > cursor_ || end < point) continue;
      if (step.tween && step.tween->started) {
        double span = step.length() - step.tween->delay;
        step.tween->Goto(std::clamp(point - starts[i] - step.tween->delay, 0.0, span));
      }
      if (point < end || step.length() == 0) step.passed = false;
    }
  }
  cursor_ = point;
}

void SequenceCore::Rewind() {
  for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
    if (it->tween && it->tween->started) it->tween->Goto(0);
    it->passed = false;
  }
  cursor_ = 0;
}

}  // namespace engine::tween::detail
