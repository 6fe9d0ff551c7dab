// The player state's traffic with the game server: the time request, the signed
// requests and the save upload. The upload stamps the save and writes its compact
// text here; the requests themselves are the server client's (src/core/net).
#include <algorithm>
#include <utility>

#include "core/net/AppInfo.h"
#include "core/net/PlayerRequests.h"
#include "core/net/RequestTemplates.h"
#include "core/net/ServerReplies.h"
#include "core/net/ServerRequests.h"
#include "core/state/ToolsJson.h"
#include "core/state/UserControl.h"
#include "platform/engine/Application.h"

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

void UserControl::SavePlyaerData(const std::string& /*message*/) {
  if (!SData || SData->IsGameState == GameState::DelReStartGame) return;
  SData->LastSavedTimer = GetTime();
  SData->DataOrder += 1;
  ToolsJson::SaveJsonFile2(*SData, true);
}

void UserControl::SavePlyaerData2() {
  if (!SData) return;
  SData->LastSavedTimer = GetTime();
  SData->DataOrder += 1;
  ToolsJson::SaveJsonFile2(*SData, false);
}

void UserControl::SetPlayerData(const std::string& data, bool flag) {
  std::erase_if(m_Uploads, [](const engine::RoutineHandle& upload) { return !upload.IsRunning(); });
  m_Uploads.push_back(StartCoroutine(
      net::Upload(net::GetUrl(*this, RequestTemplates::FromSettings().SetPlayerDataUrl, "0"), data, flag)));
}

bool UserControl::IsUploading() const {
  return std::any_of(m_Uploads.begin(), m_Uploads.end(),
                     [](const engine::RoutineHandle& upload) { return upload.IsRunning(); });
}

void UserControl::QuitAfterUpload(const std::string& message) {
  SavePlyaerData(message);
  engine::Application::RequestQuit();
}

bool UserControl::AllowQuit() {
  if (!IsUploading()) return true;
  m_QuitAfterUpload = true;
  return false;
}

void UserControl::QuitWhenUploaded() {
  if (!m_QuitAfterUpload || IsUploading()) return;
  m_QuitAfterUpload = false;
  engine::Application::Quit();
}
