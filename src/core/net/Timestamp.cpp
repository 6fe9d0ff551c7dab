#include "core/net/Timestamp.h"

#include <cmath>
#include <limits>

#include "platform/engine/Time.h"

int Timestamp::GetTime() const {
  const double elapsed = std::trunc(engine::Time::realtimeSinceStartup() - static_cast<double>(RunTimer));
  // A clock decades ahead of the int range stays at its end instead of wrapping.
  const double now = static_cast<double>(Times) + elapsed;
  if (now >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (now <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(now);
}

void Timestamp::SetTime(int times) {
  Times = times;
  RunTimer = static_cast<float>(engine::Time::realtimeSinceStartup());
}
