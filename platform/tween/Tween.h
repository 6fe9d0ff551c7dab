#pragma once
// Tweens: values of scene objects animated over time by the engine's frame (see
// Tweens.h for what can be tweened). A tween
//   - waits its delay, then takes its start value from the target and runs to its end
//     value in its duration, shaped by its ease (OutQuad unless set);
//   - loops: a count (1 by default, -1 for ever), each loop restarting from the start
//     value (Restart) or running back and forth (Yoyo, one direction per loop);
//   - runs on scaled time, frozen while the time scale is 0, unless SetUpdate(true)
//     makes it run on real time;
//   - starts moving in the frame after the one it was created in;
//   - on completion runs its callback and is killed, unless auto-kill is off, in
//     which case it stays (complete) until killed;
//   - ends silently, without its callback, once its target is destroyed.
// Handles are weak: a handle of a killed tween does nothing.
//
// A sequence plays appended tweens, intervals and callbacks one after the other on
// one timeline (with loops, delay and a callback of its own; its timeline is linear).
// An appended tween belongs to its sequence: it is no longer a tween of its target
// for Complete and Kill, and its own delay and loops take their place on the timeline.

#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Ease.h"

namespace engine::tween {

enum class LoopType { Restart, Yoyo };

namespace detail {
class TweenCore;
}

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  Tween& SetEase(Ease ease);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(double seconds);
  Tween& SetAutoKill(bool autoKill);
  // True: runs on real time, whatever the time scale.
  Tween& SetUpdate(bool independentUpdate);
  Tween& OnComplete(std::function<void()> callback);

  // Jumps to the end now and runs the completion callback. A tween that loops for
  // ever ends where a forward loop ends (its end value).
  void Complete();
  // Stops the tween where it is, without its callback (with complete, as Complete first).
  void Kill(bool complete = false);

  // Not killed and its target alive.
  bool IsActive() const;
  bool IsComplete() const;

  const std::weak_ptr<detail::TweenCore>& core() const { return core_; }

 private:
  std::weak_ptr<detail::TweenCore> core_;
};

class Sequence : public Tween {
 public:
  using Tween::Tween;
  Sequence& Append(const Tween& tween);
  Sequence& AppendInterval(double seconds);
  Sequence& AppendCallback(std::function<void()> callback);
};

Sequence NewSequence();

// Completes every running tween of the target now, running their completion
// callbacks; the number of tweens completed. A transform's tweens are its moves and
// scales; a component's are those of that component (fades, slider values, typing).
int Complete(const Transform& target);
int Complete(const Component& target);
// Stops every tween of the target without completing it (no callbacks); the number killed.
int Kill(const Transform& target);
int Kill(const Component& target);
// Stops every tween, without callbacks.
void KillAll();

}  // namespace engine::tween
