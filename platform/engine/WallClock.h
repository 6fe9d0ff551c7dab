#pragma once
// The wall clock as the game reads dates: milliseconds since the Unix epoch. It is
// the system clock's reading when the process first asked, moved on by the engine's
// real time since start-up (rounded to whole milliseconds), so a window's frames
// follow the real clock and a test's Runner drives it exactly.

#include <cstdint>

namespace engine {

struct WallClock {
  static std::int64_t NowMilliseconds();
};

}  // namespace engine
