/*
 * Holds delayed calls in one queue, which Later fills and RunDue works through, keeping those not
 * yet due.
 */
#include "platform/sdk/SdkCallbacks.h"

#include <utility>
#include <vector>

#include "platform/engine/ServiceRunner.h"
#include "platform/engine/Time.h"

namespace engine::sdk {

namespace {

struct Pending {
  long long queuedFrame;
  double due;  // engine real time
  std::function<void()> fn;
};

std::vector<Pending>& Queue() {
  static std::vector<Pending> queue;
  return queue;
}

void RunDue() {
  // Calls queued by a running call wait for the next frame.
  std::vector<Pending> waiting;
  // Emptying the queue first lets a running call use Later without disturbing this loop.
  for (Pending& p : std::exchange(Queue(), {})) {
    // The tiny slack absorbs rounding in due.
    if (p.queuedFrame < Time::frameCount() && Time::realtimeSinceStartup() + 1e-9 >= p.due)
      p.fn();
    else
      waiting.push_back(std::move(p));
  }
  // Newly queued calls go behind those still waiting, which keeps the order.
  for (Pending& p : Queue()) waiting.push_back(std::move(p));
  Queue() = std::move(waiting);
}

}  // namespace

void Later(std::function<void()> fn, double realSeconds) {
  ServiceRunner::Ensure("SdkCallbacks", RunDue, [] { Queue().clear(); });
  Queue().push_back({Time::frameCount(), Time::realtimeSinceStartup() + realSeconds, std::move(fn)});
}

}  // namespace engine::sdk
