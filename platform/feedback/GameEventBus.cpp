#include "platform/feedback/GameEventBus.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct Listener {
  GameEventBus::SubscriptionId id;
  GameEventHandler handler;
  bool subscribed = true;
};

struct BusState {
  // Shared so that a delivery in progress keeps a listener's handler alive even
  // when the listener unsubscribes from inside it.
  std::vector<std::shared_ptr<Listener>> listeners;
  GameEventBus::SubscriptionId nextId = 1;
};

BusState& State() {
  static BusState state;
  return state;
}

}  // namespace

GameEventBus::SubscriptionId GameEventBus::Subscribe(GameEventHandler handler) {
  auto& state = State();
  const SubscriptionId id = state.nextId++;
  state.listeners.push_back(std::make_shared<Listener>(Listener{id, std::move(handler)}));
  return id;
}

void GameEventBus::Unsubscribe(SubscriptionId id) {
  auto& listeners = State().listeners;
  auto it = std::find_if(listeners.begin(), listeners.end(), [id](const auto& l) { return l->id == id; });
  if (it == listeners.end()) return;
  (*it)->subscribed = false;
  listeners.erase(it);
}

void GameEventBus::Trigger(std::string_view eventName) {
  const GameEvent event{std::string(eventName)};
  // The listeners of this moment; changes made by handlers apply to later events.
  const auto audience = State().listeners;
  for (const auto& listener : audience)
    if (listener->subscribed) listener->handler(event);
}

std::size_t GameEventBus::ListenerCount() { return State().listeners.size(); }

void GameEventSubscription::Start(GameEventHandler handler) {
  Stop();
  id_ = GameEventBus::Subscribe(std::move(handler));
}

void GameEventSubscription::Stop() {
  if (id_ == 0) return;
  GameEventBus::Unsubscribe(std::exchange(id_, 0));
}

void GameEventListener::OnEnable() {
  subscription_.Start([this](const GameEvent& event) { OnGameEvent(event); });
}

void GameEventListener::OnDisable() { subscription_.Stop(); }

}  // namespace engine
