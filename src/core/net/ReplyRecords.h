#pragma once
// The JSON replies of the game server's signed requests, decoded by
// ToolsJson::JsonDecode through the member lists below (members named as the
// fields). A user record that is absent or null reads as none.

#include <optional>
#include <string>

#include "core/state/UserInfo.h"
#include "platform/json/JsonMembers.h"

// The save download; only ret and data are read.
struct RetData {
  std::string ret;  // "OK" on success
  int value = 0;
  int timestamp = 0;  // server seconds
  int dayOfYear = 0;
  std::string data;  // the whole save as JSON text
};

// The user-record requests ("getinfo", "delcurrency", "deluser").
struct RetInfo {
  std::string ret;
  int value = 0;  // the change of magic bottles the server applied, positive for a gain
  int timestamp = 0;
  int dayOfYear = 0;
  std::optional<UserInfo> userInfo;
};

// The gift-code request; it carries no time.
struct RetInfoSubmitCheck {
  std::string ret;
  std::string type;
  std::string id;
  std::string value;
  std::optional<UserInfo> userInfo;
};

ENGINE_JSON_MEMBERS(UserInfo,
                    ENGINE_JSON_FIELD(FirstStartTimer),
                    ENGINE_JSON_FIELD(LastStartDay),
                    ENGINE_JSON_FIELD(AccumulatedDays),
                    ENGINE_JSON_FIELD(MagicBottle),
                    ENGINE_JSON_FIELD(DailyRewardsCount),
                    ENGINE_JSON_FIELD(DailyRewardsDay))

ENGINE_JSON_MEMBERS(RetData,
                    ENGINE_JSON_FIELD(ret),
                    ENGINE_JSON_FIELD(value),
                    ENGINE_JSON_FIELD(timestamp),
                    ENGINE_JSON_FIELD(dayOfYear),
                    ENGINE_JSON_FIELD(data))

ENGINE_JSON_MEMBERS(RetInfo,
                    ENGINE_JSON_FIELD(ret),
                    ENGINE_JSON_FIELD(value),
                    ENGINE_JSON_FIELD(timestamp),
                    ENGINE_JSON_FIELD(dayOfYear),
                    ENGINE_JSON_FIELD(userInfo))

ENGINE_JSON_MEMBERS(RetInfoSubmitCheck,
                    ENGINE_JSON_FIELD(ret),
                    ENGINE_JSON_FIELD(type),
                    ENGINE_JSON_FIELD(id),
                    ENGINE_JSON_FIELD(value),
                    ENGINE_JSON_FIELD(userInfo))
