#pragma once
// The game-event bus: events are published by name and delivered at once, inside
// the publishing call, to every listener subscribed at that moment, in the order
// they subscribed. Listeners may subscribe or unsubscribe (themselves or others)
// while an event is being delivered: a listener added during a delivery first
// hears the next event, and a listener removed during a delivery is not called
// again, not even for the event in progress.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace engine {

// One event on the bus.
struct GameEvent {
  std::string EventName;
};

using GameEventHandler = std::function<void(const GameEvent&)>;

class GameEventBus {
 public:
  // Names one subscription; 0 names none.
  using SubscriptionId = std::uint64_t;

  static SubscriptionId Subscribe(GameEventHandler handler);
  // Unknown or already removed ids are ignored.
  static void Unsubscribe(SubscriptionId id);
  // Delivers the event to every current listener before it returns.
  static void Trigger(std::string_view eventName);
  static std::size_t ListenerCount();
};

// Holds at most one subscription and ends it when stopped or destroyed, so an
// object that goes away can never be called by the bus.
class GameEventSubscription {
 public:
  GameEventSubscription() = default;
  GameEventSubscription(const GameEventSubscription&) = delete;
  GameEventSubscription& operator=(const GameEventSubscription&) = delete;
  ~GameEventSubscription() { Stop(); }

  // Subscribes handler, ending the subscription held before.
  void Start(GameEventHandler handler);
  void Stop();
  bool IsActive() const { return id_ != 0; }

 private:
  GameEventBus::SubscriptionId id_ = 0;
};

// A component that listens to the bus while it is enabled and active: it
// subscribes when enabled and unsubscribes when disabled. Subclasses that
// override OnEnable or OnDisable call these versions too.
class GameEventListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  bool IsListening() const { return subscription_.IsActive(); }

  virtual void OnGameEvent(const GameEvent& event) = 0;

 private:
  GameEventSubscription subscription_;
};

}  // namespace engine
