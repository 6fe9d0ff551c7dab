#pragma once
// Dates and times as the arcade templates store them: microseconds since 1970-01-01
// 00:00 on the clock of their kind (universal time, the device's local wall time, or
// unstated), kept in stored settings as the decimal text of one 64-bit number: the
// microseconds times four plus the kind (0 unstated, 1 universal, 2 local).

#include <cstdint>
#include <string>
#include <string_view>

namespace arcadekit {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
  std::int64_t microseconds = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  static DateTime UtcNow();
  // The device's wall clock, in its time zone.
  static DateTime Now();
  DateTime AddSeconds(double seconds) const;
  // Seconds from other to this; kinds are not converted.
  double SecondsSince(const DateTime& other) const;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

std::int64_t ToBinary(const DateTime& time);
// The time of a binary number, or false for a number no time has (a kind of 3).
bool FromBinary(std::int64_t binary, DateTime& out);

// Stores the time under key and writes the stored settings at once.
void StoreTime(const std::string& key, const DateTime& time);
// The time stored under key; defaultTime when the key holds nothing, an empty text or
// a text that is no time's number.
DateTime GetTime(const std::string& key, const DateTime& defaultTime);

}  // namespace arcadekit
