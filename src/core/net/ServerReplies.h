#pragma once
// What the server's replies do to a clock (Timestamp) and the user record.

#include <memory>
#include <string_view>

#include "core/net/ReplyRecords.h"
#include "core/net/Timestamp.h"
#include "core/state/UserInfo.h"

namespace net {

// Parses a time reply that came back into the clock (ParseTimeReply). False, with
// the clock unchanged, when the reply is ignored whole: the request then counts as
// failed.
bool ApplyTimeReply(Timestamp& clock, std::string_view body);

// The common decoding of user-record replies (SetRetInfo): none when the request
// failed or the reply does not decode. A decoded reply resets the clock to its time
// whatever its ret; only an "OK" reply is given, and its user record replaces user.
// An "OK" reply without a user record keeps the current one.
std::unique_ptr<RetInfo> SetRetInfo(bool ret, std::string_view str, Timestamp& clock, UserInfo& user);

}  // namespace net
