// The start-up road of "StartGame": the server's time, the save download (the
// server's copy, the legacy stored copy or a new game), the save's completion,
// the user record, and the load of "Main" or "NoviceGuide". Where the road cannot
// go on it stops on the scene's letter, which only quits or opens the community
// link; nothing on it is retried.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "core/net/ReplyRecords.h"
#include "core/net/RequestTemplates.h"
#include "core/net/ServerReplies.h"
#include "core/startup/GameScenes.h"
#include "core/startup/StartGameControl.h"
#include "core/state/ToolsJson.h"
#include "core/state/UserControl.h"
#include "platform/json/JsonMembers.h"
#include "toolkit/ToolsManager.h"

namespace {

// Only the upload order of a save document.
struct SaveOrder {
  double DataOrder = 0;
};

}  // namespace

ENGINE_JSON_MEMBERS(SaveOrder, ENGINE_JSON_FIELD(DataOrder))

namespace {

// The valid upload order of the server's copy; 0 when it has none or does not read.
double ServerCopyOrder(const std::string& text) {
  const std::unique_ptr<SaveOrder> order = ToolsJson::JsonDecode<SaveOrder>(text);
  return order ? SavedData::ValidDataOrder(order->DataOrder) : 0;
}

void ShowLetter() {
  if (StartGameControl::Instance) StartGameControl::Instance->ShowLetter();
}

// The save text of a download: none when the request failed or the reply is not a
// readable "OK"; the empty text when the server holds no copy of this player.
std::optional<std::string> DownloadedSave(bool ret, const std::string& str) {
  if (!ret) return std::nullopt;
  std::unique_ptr<RetData> reply = ToolsJson::JsonDecode<RetData>(str);
  if (!reply || reply->ret != "OK") return std::nullopt;
  return reply->data;
}

}  // namespace

engine::Routine UserControl::StartUpRoad() {
  // Signed requests carry the server's time, and every save stamp reads it:
  // without it there is no cloud save to trust.
  co_await engine::WaitUntil([this] { return !m_TimeRequestPending; });
  if (!m_HasServerTime) {
    ShowLetter();
    co_return;
  }
  GetPlayerData();
  m_ADManager.Init(GetGUID());
}

void UserControl::GetPlayerData() {
  SendSignedRequest(RequestTemplates::FromSettings().GetPlayerDataUrl, "0",
                    [this](bool ret, const std::string& str, int value) { CallGetPlayerData(ret, str, value); }, 0);
}

std::string UserControl::GetRetPlayerData(bool ret, const std::string& str) {
  return DownloadedSave(ret, str).value_or("");
}

std::string UserControl::SaveInPlaceOfDownload;

void UserControl::CallGetPlayerData(bool ret, const std::string& str, int /*value*/) {
  std::optional<std::string> text = DownloadedSave(ret, str);
  if (!text) return ShowLetter();
  // A document in place of the download counts its uploads on from the server's
  // copy, so the server stores it. It stands in once: a later road (after a newer
  // copy was found in the cloud) downloads.
  double ordersToPass = 0;
  if (!SaveInPlaceOfDownload.empty()) {
    ordersToPass = ServerCopyOrder(*text);
    text = std::exchange(SaveInPlaceOfDownload, std::string());
  }
  NewSaveLoaded();
  if (!text->empty()) {
    SData = ToolsJson::LoadJsonFile3<SavedData>(*text);
    if (!SData) return ShowLetter();
    return CompleteSaveAndGetInfo(ordersToPass);
  }
  SData = ToolsJson::LoadJsonFile2<SavedData>();
  if (SData) {
    CompleteSaveAndGetInfo();
    ToolsManager::ClearDownloadCache();
    return;
  }
  SData = std::make_unique<SavedData>();
  SData->Init();
  CompleteSaveAndGetInfo();
}

void UserControl::CompleteSaveAndGetInfo(double ordersToPass) {
  SData->CheckData();
  SData->DataOrder = std::max(SData->DataOrder, ordersToPass);
  SendSignedRequest(RequestTemplates::FromSettings().InfoUrl, "0",
                    [this](bool ret, const std::string& str, int value) { CallGetInfo(ret, str, value); }, 0);
}

void UserControl::CallGetInfo(bool ret, const std::string& str, int /*value*/) {
  if (!net::SetRetInfo(ret, str, m_Timestamp, UData)) return ShowLetter();
  InitEffectDataValue();
  CreateSmallGameManager();
  Calc();
  SetGameState(GameState::Empty);
  ToolsManager::LoadScene(SData->TaskDatas.empty() ? startup::kNoviceGuideScene : startup::kMainScene);
}
