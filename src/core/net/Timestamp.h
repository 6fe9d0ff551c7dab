#pragma once
// The server clock: the server's time at its last time-bearing reply and the
// device's real run time when that reply arrived. The current server time
// follows the device's monotonic run time, so changing the phone's date does not
// move it. Before the first reply it counts the seconds since start-up.

#include <string>

class Timestamp {
 public:
  // Server seconds at the last time-bearing reply.
  int Times = 0;
  // Real seconds since start-up when that reply arrived.
  float RunTimer = 0;
  // The server's day of the year at that reply.
  int DayOfYear = 0;
  // Third field of the time reply, as received.
  std::string Values;
  // The app version the server publishes (dotted numbers).
  std::string Version;
  // A link the server publishes; the notice board opens it.
  std::string Url;

  // Times plus the whole real seconds (truncated toward zero) since RunTimer.
  int GetTime() const;
  // Takes a server time that arrives now: Times and RunTimer change together.
  void SetTime(int times);
};
