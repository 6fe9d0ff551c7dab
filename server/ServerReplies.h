#pragma once
// The reply texts the game reads: the comma-separated time reply and the JSON
// objects of the save and user-record requests, members named as the game's records.

#include <string>

#include "server/GameRules.h"
#include "server/ServerClock.h"

namespace gameserver {

struct ReplyTime {
  long long now = 0;
  ServerDay day;
};

std::string TimeReply(const ReplyTime& time, const ServerSettings& settings);
std::string SaveReply(const std::string& ret, const std::string& data, const ReplyTime& time);
std::string RecordReplyText(const RecordReply& reply, const ReplyTime& time);
std::string GiftReplyText(const GiftReply& reply);
// A refusal: `ret` and the server time, no record.
std::string RefusalReply(const std::string& ret, const ReplyTime& time);

}  // namespace gameserver
