#pragma once
// The events of UI widgets (a button's click, a toggle's or slider's value change).
// An event has two classes of listeners:
//   persistent  set up by a scene or template with the widget; they stay for the
//               widget's life and run first, in the order they were set up
//   code-added  added at run time by AddListener; RemoveListener takes one away and
//               RemoveAllListeners takes them all (persistent listeners stay)
// Invoke calls the listeners present when it starts; one removed meanwhile is skipped.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::ui {

using ListenerId = std::uint64_t;

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerId AddListener(Listener listener) {
    runtime_.push_back(std::make_shared<Entry>(Entry{std::move(listener), ++lastId_}));
    return lastId_;
  }
  void AddPersistentListener(Listener listener) {
    persistent_.push_back(std::make_shared<Entry>(Entry{std::move(listener), 0}));
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(runtime_, [&](const auto& e) {
      if (e->id != id) return false;
      e->removed = true;
      return true;
    });
  }
  void RemoveAllListeners() {
    for (auto& e : runtime_) e->removed = true;
    runtime_.clear();
  }

  int listenerCount() const { return static_cast<int>(runtime_.size()); }
  int persistentCount() const { return static_cast<int>(persistent_.size()); }

  void Invoke(Args... args) const {
    // A copy of the lists: a listener may rebind the widget or destroy it.
    std::vector<std::shared_ptr<Entry>> calls = persistent_;
    calls.insert(calls.end(), runtime_.begin(), runtime_.end());
    for (const auto& e : calls)
      if (!e->removed && e->listener) e->listener(args...);
  }

 private:
  struct Entry {
    Listener listener;
    ListenerId id;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Entry>> persistent_;
  std::vector<std::shared_ptr<Entry>> runtime_;
  ListenerId lastId_ = 0;
};

}  // namespace engine::ui
