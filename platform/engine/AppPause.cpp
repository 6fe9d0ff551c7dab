/*
 * One process-wide flag holds whether the app is paused, and each change of it is passed on to the
 * live components that handle pausing.
 */
#include "platform/engine/AppPause.h"

#include <memory>
#include <vector>

#include "platform/engine/EngineState.h"

namespace engine {

namespace {

bool& Paused() {
  static bool paused = false;
  return paused;
}

void Notify(bool paused) {
  if (Paused() == paused) return;
  // Set before the handlers run, so one that asks isPaused gets the new answer.
  Paused() = paused;
  // The listeners present now; one destroyed or disabled by an earlier one is skipped.
  std::vector<std::weak_ptr<Component>> listeners;
  for (auto& [order, bucket] : Engine::Get().live)
    for (Component* c : bucket)
      if (c && dynamic_cast<IApplicationPauseHandler*>(c)) listeners.push_back(c->weak_from_this());
  // The locked pointer keeps the component alive until its handler returns.
  for (auto& weak : listeners)
    if (auto c = weak.lock(); c && c->isActiveAndEnabled())
      dynamic_cast<IApplicationPauseHandler*>(c.get())->OnApplicationPause(paused);
}

}  // namespace

void AppLifecycle::Pause() { Notify(true); }
void AppLifecycle::Resume() { Notify(false); }
bool AppLifecycle::isPaused() { return Paused(); }
void AppLifecycle::Clear() { Paused() = false; }

}  // namespace engine
