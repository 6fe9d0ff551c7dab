/*
 * Carries out calls on tween handles by locking the weak pointer to the core and changing the
 * fields its next step reads. If the core is gone or killed, the setters change nothing and still
 * return the handle, so chains keep working. Appending moves a tween from the runner's list into a
 * sequence, after which Complete and Kill on its own handle do nothing.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/tween/TweenCore.h"

namespace engine::tween {

namespace {

// The tween behind a handle, while it can still be changed.
std::shared_ptr<detail::TweenCore> Live(const std::weak_ptr<detail::TweenCore>& core) {
  auto c = core.lock();
  return c && !c->killed ? c : nullptr;
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
  if (auto c = Live(core_)) c->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto c = Live(core_)) {
    // A count of -5 is stored as -1 and 0 as 1, so a finite tween has at least one loop.
    c->loops = loops < 0 ? -1 : std::max(1, loops);
    if (c->nested && c->endless()) c->loops = 1;  // a sequence's step must end
    c->loopType = type;
  }
  return *this;
}

Tween& Tween::SetDelay(double seconds) {
  if (auto c = Live(core_)) c->delay = std::max(0.0, seconds);
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (auto c = Live(core_)) c->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetUpdate(bool independentUpdate) {
  if (auto c = Live(core_)) c->independentUpdate = independentUpdate;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto c = Live(core_)) c->onComplete = std::move(callback);
  return *this;
}

void Tween::Complete() {
  auto c = Live(core_);
  if (!c || c->nested) return;
  if (!c->TargetAlive()) {
    c->killed = true;
    return;
  }
  c->CompleteNow();
}

void Tween::Kill(bool complete) {
  auto c = Live(core_);
  if (!c || c->nested) return;
  if (complete && c->TargetAlive()) c->CompleteNow();
  // Needed after CompleteNow too, which leaves a tween with auto-kill off unkilled.
  c->killed = true;
}

bool Tween::IsActive() const {
  auto c = Live(core_);
  return c && c->TargetAlive();
}

bool Tween::IsComplete() const {
  // Locks the core directly because completion with auto-kill also sets killed, and Live would
  // hide the finished tween. Once the last owner drops the core, the answer is false.
  auto c = core_.lock();
  return c && c->complete;
}

Sequence& Sequence::Append(const Tween& tween) {
  auto sequence = std::dynamic_pointer_cast<detail::SequenceCore>(Live(core()));
  auto step = Live(tween.core());
  // Refusing the sequence itself keeps it from owning itself through its own steps.
  if (!sequence || !step || step == sequence || step->nested || step->started || sequence->started) {
    Debug::LogError("a tween can join a sequence only before either has started, and only once");
    return *this;
  }
  // The runner skips nested tweens but would go on holding this one; the local pointer keeps the
  // core alive until the sequence owns it.
  detail::Unregister(*step);
  step->nested = true;
  if (step->endless()) step->loops = 1;
  sequence->Append(std::move(step));
  return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
  if (auto s = std::dynamic_pointer_cast<detail::SequenceCore>(Live(core()))) s->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto s = std::dynamic_pointer_cast<detail::SequenceCore>(Live(core()))) s->AppendCallback(std::move(callback));
  return *this;
}

Sequence NewSequence() {
  auto core = std::make_shared<detail::SequenceCore>();
  detail::Register(core);
  return Sequence(core);
}

}  // namespace engine::tween
