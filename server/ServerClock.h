#pragma once
// The server's clock and calendar. The clock is injected so tests can set the time;
// the calendar turns its seconds into the server's day number (days since the epoch,
// shifted by the configured offset from UTC) and day of the year.

#include <functional>

namespace gameserver {

// Server time in whole seconds since the Unix epoch. Called from the server's
// threads: an injected clock must be safe to call from any thread.
using Clock = std::function<long long()>;

Clock SystemClock();

struct ServerDay {
  long long number = 0;  // days since the epoch in the server's time zone
  int dayOfYear = 1;     // 1 to 366
};

ServerDay DayOf(long long seconds, int utcOffsetSeconds);

}  // namespace gameserver
