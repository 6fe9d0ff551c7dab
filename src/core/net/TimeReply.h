#pragma once
// The reply of the time request: up to five comma-separated fields, the server time
// in whole seconds, the server's day of the year, a value kept as received, the
// app's current version and a link. Fields after the fifth are ignored; a field the
// reply lacks is absent here, so the clock keeps its previous value.

#include <optional>
#include <string>
#include <string_view>

namespace net {

struct TimeReply {
  int Times = 0;
  std::optional<int> DayOfYear;
  std::optional<std::string> Values;
  std::optional<std::string> Version;
  std::optional<std::string> Url;
};

// None when the first field, or a second one that is present, is not a whole
// number in the int range (surrounding blanks allowed): such a reply is ignored whole.
std::optional<TimeReply> ParseTimeReply(std::string_view body);

}  // namespace net
