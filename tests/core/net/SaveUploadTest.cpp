// The save upload against the local game server: its stamps, the exit button's
// upload that quits once the server has the save, and quitting that waits for the
// uploads in flight.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/PlayerServerFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "server/ServerTestSupport.h"

namespace {

using gameserver::Endpoint;

class SaveUpload : public PlayerServerTest {
 protected:
  bool Uploaded() { return RunFramesUntil([this] { return !user->IsUploading(); }); }
  static bool QuitRequested() { return engine::Application::State().quitRequested; }
  // The DataOrder of the server's copy, -1 when it has none.
  double ServerOrder() {
    const nlohmann::json data = ServerCopy();
    return data.is_object() ? data.value("DataOrder", -1.0) : -1.0;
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

TEST_F(SaveUpload, TheExitButtonsUploadQuitsOnceTheServerHasItAndNotWhenItFails) {
  server->Faults().Set(Endpoint::SetPlayerData, {.status = 503});
  user->SavePlyaerData2();
  ASSERT_TRUE(Uploaded());
  EXPECT_FALSE(QuitRequested()) << "the server did not take it: the app stays open";

  server->Faults().ClearAll();
  user->SData->IsGameState = GameState::DelReStartGame;
  user->SavePlyaerData2();
  EXPECT_EQ(user->SData->DataOrder, 2) << "stamped in every state";
  ASSERT_TRUE(Uploaded());
  EXPECT_TRUE(QuitRequested());
  EXPECT_EQ(ServerOrder(), 2);
}

TEST_F(SaveUpload, QuittingWaitsForTheUploadInFlightAndQuitsAtOnceWithoutOne) {
  server->Faults().Set(Endpoint::SetPlayerData, {.delayMs = 800});
  user->QuitAfterUpload("Quit");
  EXPECT_FALSE(QuitRequested());
  ASSERT_TRUE(RunFramesUntil(QuitRequested));
  EXPECT_FALSE(user->IsUploading());
  EXPECT_EQ(ServerOrder(), 1) << "the save reached the server before the app quit";

  engine::Application::State().quitRequested = false;
  engine::Application::RequestQuit();
  EXPECT_TRUE(QuitRequested()) << "nothing in flight";
}

TEST_F(SaveUpload, AQuitWaitsNoLongerThanTheUploadsTimeOut) {
  LoadAppSettingsWith({{"ServerBaseUrl", server.BaseUrl()}, {"HttpTimeoutSeconds", 1}});
  server->Faults().Set(Endpoint::SetPlayerData, {.delayMs = 4000});
  user->QuitAfterUpload("切换账号");
  EXPECT_FALSE(QuitRequested());
  // The server answers after 4 s; the request gives up after 1.
  EXPECT_TRUE(RunFramesUntil(QuitRequested, 3.5));
}

}  // namespace
