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
  m_SignedRequests.push_back({std::string(url), std::string(value), std::move(fun), passedValue});
  SendNextSignedRequest();
}

void UserControl::SendNextSignedRequest() {
  if (m_SignedRequestInFlight.IsRunning() || m_SignedRequests.empty()) return;
  SignedRequest request = std::move(m_SignedRequests.front());
  m_SignedRequests.pop_front();
  // The next request leaves once fun has heard this reply, so what fun asks for
  // itself waits behind the requests asked before it; a fun that destroyed the
  // player state leaves nothing to send.
  auto answered = [self = engine::MakeHandle(this), fun = std::move(request.fun)](bool ret, const std::string& str,
                                                                                   int value) {
    if (fun) fun(ret, str, value);
    UserControl* user = self.get();
    if (!user) return;
    user->m_SignedRequestInFlight = {};
    user->SendNextSignedRequest();
  };
  m_SignedRequestInFlight = {};
  const engine::RoutineHandle routine = StartCoroutine(net::GetRequest(
      net::GetUrl(*this, request.url, request.value), std::move(answered), request.passedValue, net::FailureToast::Show));
  // A reply that came at once has sent the next request already.
  if (!m_SignedRequestInFlight) m_SignedRequestInFlight = routine;
}
