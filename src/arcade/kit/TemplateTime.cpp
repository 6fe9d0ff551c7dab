/*
 * Keeps moments as microseconds with a kind, and stores them in the preferences as decimal text.
 * StoreTime packs both into one integer with ToBinary; GetTime parses and unpacks it with
 * FromBinary, giving the default for anything unreadable.
 */
#include "arcade/kit/TemplateTime.h"

#include <chrono>
#include <charconv>
#include <cmath>
#include <ctime>

#include "platform/prefs/PlayerPrefs.h"

namespace arcadekit {

namespace {

std::int64_t MicrosecondsNow() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// The local clock's lead on universal time, in seconds, at the given moment.
std::int64_t LocalOffsetSeconds(std::time_t at) {
  std::tm local{}, universal{};
  localtime_r(&at, &local);
  gmtime_r(&at, &universal);
  // mktime reads both as local time, so the zone cancels out and only the lead remains: 14:00
  // against 12:00 gives 7200. Equal daylight flags keep it from shifting one of them by an hour.
  local.tm_isdst = universal.tm_isdst = 0;
  return static_cast<std::int64_t>(std::difftime(std::mktime(&local), std::mktime(&universal)));
}

}  // namespace

DateTime DateTime::UtcNow() { return {MicrosecondsNow(), DateTimeKind::Utc}; }

DateTime DateTime::Now() {
  const std::int64_t now = MicrosecondsNow();
  // The count itself is shifted by the local lead, so only moments of the same kind compare
  // meaningfully in SecondsSince.
  return {now + LocalOffsetSeconds(static_cast<std::time_t>(now / 1000000)) * 1000000, DateTimeKind::Local};
}

DateTime DateTime::AddSeconds(double seconds) const {
  // Rounds to the nearest microsecond and keeps the kind.
  return {microseconds + static_cast<std::int64_t>(std::llround(seconds * 1e6)), kind};
}

double DateTime::SecondsSince(const DateTime& other) const {
  return static_cast<double>(microseconds - other.microseconds) / 1e6;
}

std::int64_t ToBinary(const DateTime& time) {
  // The kind takes the low two bits: 5 microseconds become 20 plus the kind. Shifting as unsigned
  // avoids overflow on a signed value; the top two bits are lost, so the count must fit in 62
  // bits.
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(time.microseconds) << 2) |
         static_cast<std::int64_t>(time.kind);
}

bool FromBinary(std::int64_t binary, DateTime& out) {
  const auto kind = static_cast<int>(binary & 3);
  // Two bits can hold more than the known kinds, so a larger value is refused and out stays
  // untouched.
  if (kind > static_cast<int>(DateTimeKind::Local)) return false;
  out = {binary >> 2, static_cast<DateTimeKind>(kind)};
  return true;
}

void StoreTime(const std::string& key, const DateTime& time) {
  engine::PlayerPrefs::SetString(key, std::to_string(ToBinary(time)));
  engine::PlayerPrefs::Save();
}

DateTime GetTime(const std::string& key, const DateTime& defaultTime) {
  const std::string text = engine::PlayerPrefs::GetString(key, "");
  std::int64_t binary = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
  DateTime time;
  // The whole text must be one number: "12x" or a value too large for 64 bits gives the default.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !FromBinary(binary, time))
    return defaultTime;
  return time;
}

}  // namespace arcadekit
