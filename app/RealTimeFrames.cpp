/*
 * Steps the engine at a steady real-time pace until a condition holds or the time is up.
 */
#include "RealTimeFrames.h"

#include <chrono>
#include <thread>

#include "platform/engine/Engine.h"

namespace app {

bool RunFramesUntil(const std::function<bool()>& condition, double realSeconds) {
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
  const auto end =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(realSeconds));
  engine::Runner runner(kFrameSeconds);
  auto next = Clock::now();
  while (!condition()) {
    if (Clock::now() >= end) return false;
    runner.Step();
    // Counted from the planned time, not from now, so after a slow frame the following sleeps
    // shorten until the schedule is caught up.
    next += frame;
    std::this_thread::sleep_until(next);
  }
  return true;
}

}  // namespace app
