/*
 * Applies decoded replies to a clock and user record owned by the caller, and checks that a reply
 * decodes before changing either.
 */
#include "core/net/ServerReplies.h"

#include <optional>

#include "core/net/TimeReply.h"
#include "core/state/ToolsJson.h"

namespace net {

bool ApplyTimeReply(Timestamp& clock, std::string_view body) {
  std::optional<TimeReply> reply = ParseTimeReply(body);
  if (!reply) return false;
  clock.SetTime(reply->Times);
  if (reply->DayOfYear) clock.DayOfYear = *reply->DayOfYear;
  if (reply->Values) clock.Values = *reply->Values;
  if (reply->Version) clock.Version = *reply->Version;
  if (reply->Url) clock.Url = *reply->Url;
  return true;
}

std::unique_ptr<RetInfo> SetRetInfo(bool ret, std::string_view str, Timestamp& clock, UserInfo& user) {
  if (!ret) return nullptr;
  std::unique_ptr<RetInfo> info = ToolsJson::JsonDecode<RetInfo>(str);
  if (!info) return nullptr;
  // Set before ret is checked, so even a refusal such as "time_invalid" corrects the clock and the
  // next request is signed with the server's time.
  clock.SetTime(info->timestamp);
  clock.DayOfYear = info->dayOfYear;
  if (info->ret != "OK") return nullptr;
  if (info->userInfo) user = *info->userInfo;
  return info;
}

}  // namespace net
