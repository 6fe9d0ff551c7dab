// The save upload and the quits that wait for it. Each upload reads its reply, so
// no refusal is silent: a clock out of step is refreshed and the save sent once
// more, a newer copy on the server (another device) stops the uploads of this one
// and says so, and a quit that the server did not store asks the player.
#include <algorithm>
#include <utility>

#include "core/net/PlayerRequests.h"
#include "core/net/RequestTemplates.h"
#include "core/startup/GameScenes.h"
#include "core/state/ToolsJson.h"
#include "core/state/UserControl.h"
#include "platform/engine/Application.h"
#include "toolkit/ToolsManager.h"
#include "ui/SaveNotices.h"

void UserControl::NewSaveLoaded() {
  m_StoredOrder = 0;
  m_SaveUnsent = false;
  m_CloudHoldsNewer = false;
}

bool UserControl::CanUploadSave() const {
  return SData && SData->IsGameState != GameState::DelReStartGame && !m_CloudHoldsNewer;
}

void UserControl::SavePlyaerData(const std::string& /*message*/) {
  // A quit underway uploads the save itself, stamped last.
  if (CanUploadSave() && m_QuitStep == QuitStep::None) UploadSave(false, false);
}

void UserControl::SavePlyaerData2() {
  if (!SData || QuitUnderway()) return;
  // Nothing of this save may be stored over the newer copy: there is nothing to wait for.
  if (m_CloudHoldsNewer) return engine::Application::Quit();
  UploadSave(true, false);
}

void UserControl::QuitAfterUpload(const std::string& /*message*/) {
  if (QuitUnderway()) return;
  if (!CanUploadSave()) return engine::Application::Quit();
  SavePlyaerData2();
}

bool UserControl::AllowQuit() {
  if (QuitUnderway()) return false;
  // A save not yet played since it was loaded (its offline earnings still wait for
  // their page) holds nothing new, and an upload would move its offline stamp.
  if (!CanUploadSave() || SData->IsGameState == GameState::Empty) return true;
  UploadSave(true, false);
  return false;
}

bool UserControl::QuitUnderway() {
  // A quit upload cut off without an answer (its routine stopped), or a notice gone
  // with its scene, holds nothing up.
  if (m_QuitStep == QuitStep::Uploading && !IsUploading() && !m_TimeRequestPending) m_QuitStep = QuitStep::None;
  if (m_QuitStep == QuitStep::Asking && !savenotices::CanShow()) m_QuitStep = QuitStep::None;
  return m_QuitStep != QuitStep::None;
}

void UserControl::UploadSave(bool quit, bool clockRetry) {
  SData->LastSavedTimer = GetTime();
  SData->DataOrder += 1;
  if (quit) {
    m_QuitStep = QuitStep::Uploading;
    m_QuitProblem.clear();
  }
  m_PostingClockRetry = clockRetry;
  ToolsJson::SaveJsonFile2(*SData, !quit);
  m_PostingClockRetry = false;
}

void UserControl::SetPlayerData(const std::string& data, bool flag) {
  std::erase_if(m_Uploads, [](const UploadInFlight& upload) { return !upload.routine.IsRunning(); });
  const double order = SData ? SData->DataOrder : 0;
  const bool quit = !flag, clockRetry = m_PostingClockRetry;
  auto answered = [this, order, quit, clockRetry](const net::UploadAnswer& answer) {
    UploadAnswered(answer, order, quit, clockRetry);
  };
  const std::string url = net::GetUrl(*this, RequestTemplates::FromSettings().SetPlayerDataUrl, "0");
  m_Uploads.push_back({StartCoroutine(net::Upload(url, data, std::move(answered))), order});
}

bool UserControl::IsUploading() const {
  return std::any_of(m_Uploads.begin(), m_Uploads.end(),
                     [](const UploadInFlight& upload) { return upload.routine.IsRunning(); });
}

void UserControl::UploadAnswered(const net::UploadAnswer& answer, double order, bool quit, bool clockRetry) {
  switch (answer.outcome) {
    case net::UploadOutcome::Stored:
      m_StoredOrder = std::max(m_StoredOrder, order);
      m_SaveUnsent = false;
      if (quit) {
        m_QuitStep = QuitStep::None;
        engine::Application::Quit();
      }
      return;
    case net::UploadOutcome::ClockRefused:
      // Once per refusal: a clock that stays wrong waits for the next upload.
      if (!clockRetry) {
        StartCoroutine(UploadAfterTimeRefresh(quit));
        return;
      }
      break;
    case net::UploadOutcome::NewerCopy:
      // A later upload of this run that overtook this one is no other device's.
      if (!NewerUploadOfThisRun(order)) CloudHoldsNewerCopy(quit);
      return;
    default: break;
  }
  m_SaveUnsent = true;
  engine::Debug::LogError("save upload: the game server did not store the save (" + answer.why +
                          "); the next upload sends it again");
  if (quit) QuitNotStored(answer.why);
}

engine::Routine UserControl::UploadAfterTimeRefresh(bool quit) {
  GetTimestamp();
  co_await engine::WaitUntil([this] { return !m_TimeRequestPending; });
  const bool sendable = quit ? SData != nullptr && !m_CloudHoldsNewer : CanUploadSave() && m_QuitStep == QuitStep::None;
  if (sendable) UploadSave(quit, true);
}

bool UserControl::NewerUploadOfThisRun(double order) const {
  if (m_StoredOrder > order) return true;
  return std::any_of(m_Uploads.begin(), m_Uploads.end(), [order](const UploadInFlight& upload) {
    return upload.order > order && upload.routine.IsRunning();
  });
}

void UserControl::CloudHoldsNewerCopy(bool quitting) {
  if (m_CloudHoldsNewer) return;
  m_CloudHoldsNewer = true;
  engine::Debug::LogError("save upload: the game server holds a newer copy of this account; this save is not sent");
  if (quitting) m_QuitStep = QuitStep::Asking;
  // The start-up road downloads the newer copy, as at every start.
  auto go = [quitting] {
    if (quitting)
      engine::Application::Quit();
    else
      ToolsManager::LoadScene(startup::kStartGameScene);
  };
  if (!savenotices::CanShow()) return go();
  savenotices::ShowNewerCopyInCloud(quitting, [this, go] {
    m_QuitStep = QuitStep::None;
    go();
  });
}

void UserControl::QuitNotStored(const std::string& why) {
  m_QuitProblem = why.empty() ? "no answer" : why;
  if (!savenotices::CanShow()) {
    // Nowhere to ask: the player asked to go, and the error is logged.
    m_QuitStep = QuitStep::None;
    engine::Debug::LogError("quit: the save was not stored (" + m_QuitProblem + ")");
    engine::Application::Quit();
    return;
  }
  m_QuitStep = QuitStep::Asking;
  savenotices::ShowQuitNotStored(
      m_QuitProblem,
      [this] {
        m_QuitStep = QuitStep::None;
        SavePlyaerData2();
      },
      [this] {
        m_QuitStep = QuitStep::None;
        engine::Application::Quit();
      });
}
