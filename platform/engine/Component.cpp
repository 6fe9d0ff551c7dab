/*
 * Forwards a component's requests for enabling, coroutines and delayed calls to the shared Engine,
 * whose lists hold the pending work. Delayed calls sit in the engine's invokes list and are found
 * again by owner, and by name where one is given. Cancelling marks them dead and leaves the
 * erasing to the engine, so a call that is running may cancel others while the list is being
 * walked.
 */
#include "platform/engine/Component.h"

#include <unordered_map>

#include "platform/engine/EngineState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace engine {

// Keyed by the runtime's type record: a class seen through two records gets two
// numbers, each with answers of its own, which stay right.
std::uint32_t Component::KindNumber(const std::type_info& type) {
  static std::unordered_map<const std::type_info*, std::uint32_t> numbers;
  // The size is read before the insertion, so the first class gets 1 and the second 2; 0 stays
  // free to mean "not asked yet" in kind_.
  return numbers.try_emplace(&type, static_cast<std::uint32_t>(numbers.size() + 1)).first->second;
}

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const {
  return !destroyed_ && enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::FixedUpdate() { Engine::Get().TakesNoStep(this, FrameStep::FixedUpdate); }
void Component::Update() { Engine::Get().TakesNoStep(this, FrameStep::Update); }
void Component::LateUpdate() { Engine::Get().TakesNoStep(this, FrameStep::LateUpdate); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Before Awake, or on an inactive object, storing the flag is enough: Wake and BecameActive read
  // it later and call Enable themselves.
  if (!awakened_ || destroyed_ || !gameObject_->activeInHierarchy()) return;
  if (value)
    Engine::Get().Enable(this);
  else
    Engine::Get().Disable(this);
}

RoutineHandle Component::StartCoroutine(Routine routine) { return Engine::Get().StartRoutine(this, std::move(routine)); }

void Component::StopCoroutine(RoutineHandle handle) {
  auto& e = Engine::Get();
  auto it = e.routineById.find(handle.id());
  // A finished routine has no entry under its id, and another component's routine fails the owner
  // test; both calls do nothing.
  if (it != e.routineById.end() && it->second->owner == this) e.StopRoutine(it->second);
}

void Component::StopAllCoroutines() { Engine::Get().StopRoutinesOf(this); }

void Component::Invoke(const std::string& name, double delay, std::function<void()> fn) {
  if (destroyed_) return;  // its calls were cancelled already; this one would outlive it
  auto& e = Engine::Get();
  // At frame 10 and time 2.0, a delay of 0.5 gives a due time of 2.5 and frame 11 as the earliest;
  // a negative delay counts as 0.
  e.invokes.push_back({this, name, e.time + std::max(0.0, delay), e.frameCount + 1, std::move(fn)});
}

bool Component::IsInvoking() const {
  for (const auto& inv : Engine::Get().invokes)
    if (inv.owner == this && !inv.dead) return true;
  return false;
}

bool Component::IsInvoking(const std::string& name) const {
  for (const auto& inv : Engine::Get().invokes)
    if (inv.owner == this && !inv.dead && inv.name == name) return true;
  return false;
}

void Component::CancelInvoke() {
  for (auto& inv : Engine::Get().invokes)
    if (inv.owner == this) inv.dead = true;
}

void Component::CancelInvoke(const std::string& name) {
  for (auto& inv : Engine::Get().invokes)
    if (inv.owner == this && inv.name == name) inv.dead = true;
}

}  // namespace engine
