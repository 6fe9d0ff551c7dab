/*
 * Supplies the system time in seconds and turns such seconds into a day number and day of the
 * year. The offset is added before either is computed, so both change at the same local midnight.
 */
#include "server/ServerClock.h"

#include <chrono>
#include <ctime>

namespace gameserver {

Clock SystemClock() {
  return [] {
    using namespace std::chrono;
    return static_cast<long long>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
  };
}

ServerDay DayOf(long long seconds, int utcOffsetSeconds) {
  long long local = seconds + utcOffsetSeconds;
  // Division truncates toward zero: local -1 gives 0 with remainder -1, which the next step turns
  // into day -1.
  long long number = local / 86400;
  if (local % 86400 < 0) --number;  // round toward the past before the epoch
  std::time_t at = static_cast<std::time_t>(local);
  std::tm parts{};
  gmtime_r(&at, &parts);
  // tm_yday counts from 0.
  return {number, parts.tm_yday + 1};
}

}  // namespace gameserver
