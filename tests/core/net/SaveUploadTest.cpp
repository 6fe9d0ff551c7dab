// The save upload against the local game server: its stamps, the reply it reads (a
// clock out of step, a newer copy of another device, a refusal, no answer), and the
// quits that upload and wait for the server's "OK", asking the player when it does
// not come.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "core/PlayerServerFixture.h"
#include "core/startup/GameScenes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "server/ServerTestSupport.h"
#include "ui/TipsView.h"

namespace {

using gameserver::Endpoint;
using gameserver::Fault;

class SaveUpload : public PlayerServerTest {
 protected:
  bool Uploaded() { return RunFramesUntil([this] { return !user->IsUploading(); }); }
  static bool QuitRequested() { return engine::Application::State().quitRequested; }
  // The server's copy, null when it has none.
  nlohmann::json ServerCopy() {
    const engine::HttpResult result = Perform(engine::WebRequest::Get(
        server.BaseUrl() + "/api/GetPlayerData.php?o=json" + SignedQuery(kPlayer, "0", server.now)));
    return nlohmann::json::parse(nlohmann::json::parse(result.body).value("data", ""), nullptr, false);
  }
  double ServerOrder() {
    const nlohmann::json copy = ServerCopy();
    return copy.is_object() ? copy.value("DataOrder", -1.0) : -1.0;
  }
  // Stores a copy as another device of the same account would.
  void UploadFromAnotherDevice(const std::string& save) {
    const engine::HttpResult upload = Perform(engine::WebRequest::PostForm(
        server.BaseUrl() + "/api/SetPlayerData.php?o=json" + SignedQuery(kPlayer, "0", server.now),
        {{"myField", save}}));
    ASSERT_NE(upload.body.find("\"OK\""), std::string::npos) << upload.body;
  }
  int Uploads() { return server->Faults().Requests(Endpoint::SetPlayerData); }
  void Play() { user->SData->IsGameState = GameState::StartGame; }

  static engine::GameObject* Dialog(TipsType type) { return UIControl::Instance->GetTipsView()->GetTipsDic(type); }
  static bool Shown(TipsType type) { return Dialog(type)->activeSelf(); }
  static std::string TextOf(TipsType type, const char* child) {
    return Dialog(type)->FindChild(child)->GetComponent<engine::ui::Text>()->text;
  }
  static bool Tap(TipsType type, const char* button) {
    return engine::ui::Input::Click("UIControl/TipsView/" + Dialog(type)->name() + "/" + button);
  }
  static bool LoggedError(const std::string& part) {
    const auto& log = engine::Application::State().log;
    return std::any_of(log.begin(), log.end(), [&](const std::string& line) {
      return line.rfind("error: ", 0) == 0 && line.find(part) != std::string::npos;
    });
  }
};

TEST_F(SaveUpload, EachUploadStampsTheServerTimeAndTheNextOrderAndTheServerKeepsTheLast) {
  user->SavePlyaerData("自动保存");
  server.now += 30;
  user->m_Timestamp.SetTime(static_cast<int>(server.now.load()));
  user->SavePlyaerData("离线登录");
  EXPECT_EQ(user->SData->DataOrder, 2);
  EXPECT_EQ(user->SData->LastSavedTimer, server.now.load());
  ASSERT_TRUE(Uploaded());
  EXPECT_EQ(ServerOrder(), 2);
  EXPECT_FALSE(QuitRequested());
}

TEST_F(SaveUpload, NoSaveNoUpload) {
  user->SData.reset();
  user->SavePlyaerData("自动保存");
  user->SavePlyaerData2();
  EXPECT_FALSE(user->IsUploading());
}

// The exit button's upload quits on the server's "OK" only. Whatever else comes back
// (an HTTP error, a refusal, a reply lost on the way, no answer in time), the app
// stays open and asks: retry, or quit anyway.
TEST_F(SaveUpload, TheExitButtonQuitsOnlyOnceTheServerStoredTheSaveAndOtherwiseAsks) {
  LoadAppSettingsWith({{"ServerBaseUrl", server.BaseUrl()}, {"HttpTimeoutSeconds", 1}});
  struct Case {
    const char* name;
    Fault fault;
    const char* why;  // what the notice names
  };
  const Case cases[] = {
      {"an HTTP error", {.status = 503}, "503"},
      {"a refusal", {.ret = "data_invalid"}, "data_invalid"},
      {"a dropped reply", {.drop = true}, ""},
      {"no answer in time", {.delayMs = 2500}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->Faults().Set(Endpoint::SetPlayerData, c.fault);
    user->SavePlyaerData2();
    ASSERT_TRUE(RunFramesUntil([&] { return Shown(TipsType::Confirm); }, 6));
    EXPECT_FALSE(QuitRequested());
    EXPECT_NE(user->QuitProblem().find(c.why), std::string::npos) << user->QuitProblem();
    EXPECT_NE(TextOf(TipsType::Confirm, "Text").find(user->QuitProblem()), std::string::npos);
    EXPECT_EQ(TextOf(TipsType::Confirm, "ButtonConfirm/Text"), "重试");
    EXPECT_EQ(TextOf(TipsType::Confirm, "ButtonCancel/Text"), "仍然退出");
    EXPECT_FALSE(engine::ui::Input::Click("UIControl/TipsView/ButtonBG") && !Shown(TipsType::Confirm))
        << "a tap beside the notice answers nothing";

    // Retry, with the server back: the save is stored, then the app quits.
    server->Faults().ClearAll();
    const double order = user->SData->DataOrder;
    ASSERT_TRUE(Tap(TipsType::Confirm, "ButtonConfirm"));
    ASSERT_TRUE(RunFramesUntil(QuitRequested));
    EXPECT_EQ(ServerOrder(), order + 1);
    EXPECT_TRUE(user->QuitProblem().empty());
    engine::Application::State().quitRequested = false;
  }

  // Quit anyway: the app goes without the save.
  server->Faults().Set(Endpoint::SetPlayerData, {.status = 500});
  user->SavePlyaerData2();
  ASSERT_TRUE(RunFramesUntil([&] { return Shown(TipsType::Confirm); }));
  ASSERT_TRUE(Tap(TipsType::Confirm, "ButtonCancel"));
  EXPECT_TRUE(QuitRequested());
  EXPECT_EQ(ServerOrder(), user->SData->DataOrder - 1) << "the last try was not stored";
}

// The player's close, the settings panel's quit and the end of a headless run: a
// save that was played is uploaded and the app quits once it is stored; one not
// played since it was loaded (the offline earnings still wait for their page) holds
// nothing new, and the app quits at once without moving its offline stamp.
TEST_F(SaveUpload, ClosingUploadsAPlayedSaveAndQuitsOnceItIsStored) {
  user->SData->LastSavedTimer = 1699990000;
  engine::Application::RequestQuit();
  EXPECT_TRUE(QuitRequested());
  EXPECT_FALSE(user->IsUploading());
  EXPECT_EQ(user->SData->LastSavedTimer, 1699990000);

  engine::Application::State().quitRequested = false;
  Play();
  user->SData->AccumulatedGameTimer = 30;
  server->Faults().Set(Endpoint::SetPlayerData, {.delayMs = 500});
  engine::Application::RequestQuit();
  EXPECT_FALSE(QuitRequested()) << "the close waits for the server";
  engine::Application::RequestQuit();  // closing again while it waits starts nothing more
  ASSERT_TRUE(RunFramesUntil(QuitRequested));
  EXPECT_EQ(Uploads(), 1);
  EXPECT_EQ(ServerCopy().value("AccumulatedGameTimer", -1), 30);

  engine::Application::State().quitRequested = false;
  user->QuitAfterUpload("切换账号");
  EXPECT_FALSE(QuitRequested());
  ASSERT_TRUE(RunFramesUntil(QuitRequested));
  EXPECT_EQ(Uploads(), 2);

  // A close the server does not store asks, as the exit button does.
  engine::Application::State().quitRequested = false;
  server->Faults().Set(Endpoint::SetPlayerData, {.status = 503});
  engine::Application::RequestQuit();
  ASSERT_TRUE(RunFramesUntil([&] { return Shown(TipsType::Confirm); }));
  EXPECT_FALSE(QuitRequested());
  ASSERT_TRUE(Tap(TipsType::Confirm, "ButtonCancel"));
  EXPECT_TRUE(QuitRequested());
}

// "time_invalid": the request's time was outside the server's window (its clock
// moved on). The server time is refreshed at once and the save sent again.
TEST_F(SaveUpload, AClockRefusalRefreshesTheServerTimeAndSendsTheSaveOnceMore) {
  server.now += 1000;
  user->SavePlyaerData("自动保存");
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Uploads(), 2);
  EXPECT_EQ(ServerOrder(), 2) << "the second try is stored";
  EXPECT_NEAR(ServerCopy().value("LastSavedTimer", 0), server.now.load(), 1) << "stamped with the refreshed time";

  // The exit button's upload too: it quits once the second try is stored.
  server.now += 1000;
  user->SavePlyaerData2();
  ASSERT_TRUE(RunFramesUntil(QuitRequested));
  EXPECT_EQ(ServerOrder(), 4);
}

// A clock that stays wrong (the time replies themselves are off) is tried once per
// refusal, never in a loop; the save waits for the next upload.
TEST_F(SaveUpload, AClockThatStaysWrongWaitsForTheNextUploadAndNeverLoops) {
  server->Faults().Set(Endpoint::Timestamp, {.skewSeconds = -1000});
  user->GetTimestamp();
  ASSERT_TRUE(Settled());
  user->SavePlyaerData("自动保存");
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Uploads(), 2);
  EXPECT_EQ(ServerOrder(), -1);
  EXPECT_TRUE(LoggedError("time_invalid"));

  server->Faults().ClearAll();
  user->SavePlyaerData("自动保存");
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Uploads(), 4);
  EXPECT_EQ(ServerOrder(), user->SData->DataOrder);
}

// Not stored (here a reply lost on the way): the save is left unsent, and said so;
// the next upload sends it whole.
TEST_F(SaveUpload, AnUploadThatIsNotStoredLeavesTheSaveUnsentForTheNext) {
  server->Faults().Set(Endpoint::SetPlayerData, {.drop = true, .times = 1});
  user->SavePlyaerData("自动保存");
  ASSERT_TRUE(Uploaded());
  EXPECT_TRUE(user->m_SaveUnsent);
  EXPECT_TRUE(LoggedError("the next upload sends it again"));
  EXPECT_FALSE(Shown(TipsType::Confirm)) << "only a quit asks";
  user->SavePlyaerData("自动保存");
  ASSERT_TRUE(Uploaded());
  EXPECT_FALSE(user->m_SaveUnsent);
  EXPECT_EQ(ServerOrder(), 2);
}

// "data_order_old": another device stored newer progress. The player is told, this
// save is not uploaded over it any more, and the notice's button loads "StartGame",
// whose road downloads the newer copy.
TEST_F(SaveUpload, ANewerCopyOfAnotherDeviceIsToldIsNotOverwrittenAndIsLoaded) {
  startup::RegisterGameScenes();
  UploadFromAnotherDevice(R"({"DataOrder":100,"PlayerLevel":42})");
  const int uploads = Uploads();
  user->SavePlyaerData("自动保存");
  ASSERT_TRUE(RunFramesUntil([&] { return Shown(TipsType::ConfirmInformation); }));
  EXPECT_EQ(TextOf(TipsType::ConfirmInformation, "ButtonConfirm/Text"), "载入新进度");
  user->SavePlyaerData("自动保存");
  Play();
  engine::Application::RequestQuit();
  EXPECT_TRUE(QuitRequested()) << "nothing of this save may be stored: nothing to wait for";
  engine::Application::State().quitRequested = false;
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Uploads(), uploads + 1) << "one upload of this save, no more";
  EXPECT_EQ(ServerCopy().value("PlayerLevel", 0), 42);

  ASSERT_TRUE(Tap(TipsType::ConfirmInformation, "ButtonConfirm"));
  ASSERT_TRUE(RunFramesUntil([] { return engine::SceneManager::GetActiveSceneName() == startup::kNoviceGuideScene; }));
  EXPECT_EQ(user->SData->PlayerLevel, 42);
  EXPECT_EQ(user->SData->DataOrder, 100);
  user->SavePlyaerData("自动保存");
  ASSERT_TRUE(Uploaded());
  EXPECT_EQ(ServerOrder(), 101) << "the newer copy's uploads go on";
}

TEST_F(SaveUpload, ANewerCopyFoundWhileQuittingIsToldAndTheButtonQuits) {
  UploadFromAnotherDevice(R"({"DataOrder":100})");
  user->SavePlyaerData2();
  ASSERT_TRUE(RunFramesUntil([&] { return Shown(TipsType::ConfirmInformation); }));
  EXPECT_FALSE(QuitRequested());
  EXPECT_EQ(TextOf(TipsType::ConfirmInformation, "ButtonConfirm/Text"), "退出游戏");
  ASSERT_TRUE(Tap(TipsType::ConfirmInformation, "ButtonConfirm"));
  EXPECT_TRUE(QuitRequested());
}

// Two uploads of this run in flight, the later one stored first: the earlier one's
// "data_order_old" is no other device's, and nothing is said.
TEST_F(SaveUpload, AnUploadOvertakenByALaterOneOfThisRunIsNoNewerCopy) {
  server->Faults().Set(Endpoint::SetPlayerData, {.delayMs = 600, .times = 1});
  user->SavePlyaerData("自动保存");
  ASSERT_TRUE(RunFramesUntil([&] { return Uploads() == 1; })) << "the first is held at the server";
  user->SavePlyaerData("自动保存");
  ASSERT_TRUE(Settled());
  EXPECT_EQ(ServerOrder(), 2);
  EXPECT_FALSE(Shown(TipsType::ConfirmInformation));
  user->SavePlyaerData("自动保存");
  ASSERT_TRUE(Uploaded());
  EXPECT_EQ(ServerOrder(), 3);
}

}  // namespace
