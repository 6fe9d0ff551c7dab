#pragma once
// The arcade templates' events: multicast callbacks held in static fields. A listener
// adds itself when its component is enabled and removes itself when it is disabled,
// under its own address, so one owner holds at most one callback per event. Raising
// delivers at once, in the order listeners were added; one removed during a delivery
// is skipped, one added during it hears the next raise.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace arcadekit {

template <class... Args>
class StaticEvent {
 public:
  using Handler = std::function<void(Args...)>;

  StaticEvent() = default;
  // An event that starts with a callback of nobody's that does nothing, so that it
  // always has a listener.
  static StaticEvent WithEmptyHandler() {
    StaticEvent event;
    event.Add(nullptr, [](Args...) {});
    return event;
  }

  void Add(const void* owner, Handler handler) {
    Remove(owner);
    listeners_.push_back(std::make_shared<Listener>(Listener{owner, std::move(handler)}));
  }
  void Remove(const void* owner) {
    std::erase_if(listeners_, [&](const auto& l) {
      if (l->owner != owner) return false;
      l->removed = true;
      return true;
    });
  }
  bool HasListeners() const { return !listeners_.empty(); }

  void Raise(Args... args) {
    const auto snapshot = listeners_;
    for (const auto& l : snapshot)
      if (!l->removed) l->handler(args...);
  }

 private:
  struct Listener {
    const void* owner;
    Handler handler;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace arcadekit
