// The player state's traffic with the game server: the time request and the
// save upload. The upload stamps the save and writes its compact text here; the
// requests themselves are the server client's (src/core/net).
#include "core/net/AppInfo.h"
#include "core/net/PlayerRequests.h"
#include "core/net/RequestTemplates.h"
#include "core/net/ServerReplies.h"
#include "core/net/ServerRequests.h"
#include "core/state/ToolsJson.h"
#include "core/state/UserControl.h"

void UserControl::GetTimestamp() {
  // The time reply handler: a failed or unreadable reply leaves the clock as it is.
  auto callGetTimestamp = [this](bool ret, const std::string& str, int /*value*/) {
    if (ret) net::ApplyTimeReply(m_Timestamp, str);
  };
  StartCoroutine(net::GetRequest(AppInfo::TimeRequestUrl(), callGetTimestamp, 0, net::FailureToast::Show));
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
  StartCoroutine(net::Upload(net::GetUrl(*this, RequestTemplates::FromSettings().SetPlayerDataUrl, "0"), data, flag));
}
