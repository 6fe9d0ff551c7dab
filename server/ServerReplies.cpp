/*
 * Builds the reply texts from finished results and a ReplyTime. JSON replies that carry the time
 * start from the same header and gain their extra members afterwards; all JSON leaves through one
 * dump helper.
 */
#include "server/ServerReplies.h"

#include <nlohmann/json.hpp>

namespace gameserver {

namespace {

using Json = nlohmann::ordered_json;

// The ordered JSON type keeps members in the order they are added, so these four come first.
Json Header(const std::string& ret, int value, const ReplyTime& time) {
  return Json{{"ret", ret}, {"value", value}, {"timestamp", time.now}, {"dayOfYear", time.day.dayOfYear}};
}

Json UserJson(const UserRecord& user) {
  return Json{{"FirstStartTimer", user.FirstStartTimer},     {"LastStartDay", user.LastStartDay},
              {"AccumulatedDays", user.AccumulatedDays},     {"MagicBottle", user.MagicBottle},
              {"DailyRewardsCount", user.DailyRewardsCount}, {"DailyRewardsDay", user.DailyRewardsDay}};
}

// Writes compact JSON on one line. Invalid UTF-8 in a string is replaced with U+FFFD, where the
// default handler would throw.
std::string Text(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

// The fields are told apart by position alone, which is why ServerSettings::Validate refuses
// commas in the last three.
std::string TimeReply(const ReplyTime& time, const ServerSettings& settings) {
  return std::to_string(time.now) + "," + std::to_string(time.day.dayOfYear) + "," + settings.timeValues + "," +
         settings.publishedVersion + "," + settings.noticeUrl;
}

std::string SaveReply(const std::string& ret, const std::string& data, const ReplyTime& time) {
  Json json = Header(ret, 0, time);
  // The save is embedded as a JSON string, with its quotes escaped, not as a nested object.
  json["data"] = data;
  return Text(json);
}

std::string RecordReplyText(const RecordReply& reply, const ReplyTime& time) {
  Json json = Header(reply.ret, reply.value, time);
  // Without a user the member is left out altogether, not written as null.
  if (reply.user) json["userInfo"] = UserJson(*reply.user);
  return Text(json);
}

std::string GiftReplyText(const GiftReply& reply) {
  // A gift-code reply carries no time.
  if (reply.ret != "OK") return Text(Json{{"ret", reply.ret}});
  Json json{{"ret", reply.ret}, {"type", reply.gift.type}, {"id", reply.gift.id}, {"value", reply.gift.value}};
  if (reply.user) json["userInfo"] = UserJson(*reply.user);
  return Text(json);
}

std::string RefusalReply(const std::string& ret, const ReplyTime& time) { return Text(Header(ret, 0, time)); }

}  // namespace gameserver
