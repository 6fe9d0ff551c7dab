#pragma once
// Per-frame work of the platform's services (network transfers, SDK callbacks)
// that belongs to no scene. Each service gets a root object of its own, made on
// first use and kept across scene loads, whose component runs the service's step
// in every frame before the game's own updates. An engine reset destroys the
// object; the service's tear-down then drops whatever it still had in hand.

#include <functional>
#include <string>

namespace engine {

struct ServiceRunner {
  // Makes sure the service's object exists; step runs once per frame from the next
  // frame on. Calls for a service whose object is alive change nothing.
  static void Ensure(const std::string& name, std::function<void()> step, std::function<void()> tearDown);
};

}  // namespace engine
