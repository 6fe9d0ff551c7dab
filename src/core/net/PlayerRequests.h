#pragma once
// The player state's signed requests: every one is addressed for the player's id,
// the player state's server time and its magic bottles. Callers send them with
// net::GetRequest (FailureToast::Show) and decode user-record replies with
// net::SetRetInfo(ret, str, user.m_Timestamp, user.UData).

#include <string>
#include <string_view>

class UserControl;

namespace net {

// The template (RequestTemplates) signed for the player: GetGUID, GetTime and
// UData.MagicBottle.
std::string GetUrl(const UserControl& user, std::string_view url, std::string_view value);

}  // namespace net
