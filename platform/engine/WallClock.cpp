/*
 * Reads the system clock a single time and adds engine time to it, so a later change of the system
 * clock does not show.
 */
#include "platform/engine/WallClock.h"

#include <chrono>
#include <cmath>

#include "platform/engine/Time.h"

namespace engine {

namespace {

std::int64_t FirstReading() {
  using namespace std::chrono;
  static const std::int64_t first =
      duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  return first;
}

}  // namespace

std::int64_t WallClock::NowMilliseconds() {
  return FirstReading() + std::llround(Time::realtimeSinceStartup() * 1000.0);
}

}  // namespace engine
