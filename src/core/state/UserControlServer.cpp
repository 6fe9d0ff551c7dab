// The player state's traffic with the game server: the time request and the signed
// requests (the save upload is UserControlUploads.cpp); the requests themselves
// are the server client's (src/core/net).
#include <utility>

#include "core/net/AppInfo.h"
#include "core/net/PlayerRequests.h"
#include "core/net/RequestTemplates.h"
#include "core/net/ServerReplies.h"
#include "core/net/ServerRequests.h"
#include "core/state/UserControl.h"

void UserControl::GetTimestamp() {
  m_TimeRequestPending = true;
  // The time reply handler: a failed or unreadable reply leaves the clock as it is.
  auto callGetTimestamp = [this](bool ret, const std::string& str, int /*value*/) {
    if (ret && net::ApplyTimeReply(m_Timestamp, str)) m_HasServerTime = true;
    m_TimeRequestPending = false;
  };
  StartCoroutine(net::GetRequest(AppInfo::TimeRequestUrl(), callGetTimestamp, 0, net::FailureToast::Show));
}

void UserControl::SendSignedRequest(std::string_view url, std::string_view value, CallbackFun5 fun,
                                    int passedValue) {
  StartCoroutine(net::GetRequest(net::GetUrl(*this, url, value), std::move(fun), passedValue, net::FailureToast::Show));
}
