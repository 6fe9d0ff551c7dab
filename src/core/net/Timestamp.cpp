#include "core/net/Timestamp.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "toolkit/Saturating.h"

int Timestamp::GetTime() const {
  const double elapsed = std::trunc(engine::Time::realtimeSinceStartup() - static_cast<double>(RunTimer));
  // A clock decades ahead of the int range stays at its end instead of wrapping.
  return toolkit::SaturatingInt(static_cast<double>(Times) + elapsed);
}

void Timestamp::SetTime(int times) {
  Times = times;
  RunTimer = static_cast<float>(engine::Time::realtimeSinceStartup());
}
