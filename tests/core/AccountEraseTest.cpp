// The account erase against the local game server: only the server's "OK" lets
// the app forget the stored settings and quit; a failure is told and undone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerServerFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

using gameserver::Endpoint;

// Every test starts from a save that is already on the server and a state of StartGame, which is
// the state a failed erase has to return to.
class AccountErase : public PlayerServerTest {
 protected:
  void SetUp() override {
    PlayerServerTest::SetUp();
    engine::Time::SetTimeScale(0);  // toasts stand until the test ends
    engine::PlayerPrefs::SetString("LoginState", "TapTap");
    user->SetGameState(GameState::StartGame);
    user->SavePlyaerData("自动保存");
    // The upload has to finish here. An empty server copy before the erase would let the first
    // test's final check pass without any erase.
    ASSERT_TRUE(Settled());
    ASSERT_NE(ServerCopy(), "");
  }
  // Asks the server directly with a signed query, past the player state. A reply without a "data"
  // field reads as "", the same as an erased save.
  std::string ServerCopy() {
    const engine::HttpResult reply = Perform(engine::WebRequest::Get(
        server.BaseUrl() + "/api/GetPlayerData.php?o=json" + SignedQuery(kPlayer, "0", server.now)));
    return nlohmann::json::parse(reply.body).value("data", "");
  }
  static bool QuitRequested() { return engine::Application::State().quitRequested; }
};

TEST_F(AccountErase, AfterTheServersOkTheStoredSettingsAreForgottenAndTheAppQuits) {
  user->SetGameState(GameState::DelReStartGame);
  // These two checks run before any frame, while the request is still open, so they catch settings
  // forgotten too early.
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("LoginState")) << "not before the answer";
  EXPECT_FALSE(QuitRequested());
  ASSERT_TRUE(Settled());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("LoginState"));
  EXPECT_TRUE(QuitRequested());
  EXPECT_EQ(ServerCopy(), "") << "the server erased the save";
}

TEST_F(AccountErase, AFailedOrRefusedEraseIsToldTheStateComesBackAndUploadsWorkAgain) {
  struct Case {
    gameserver::Fault fault;
    bool ownToast;  // the erase shows the refusal itself (a failed transport has its own toast)
  };
  const Case cases[] = {{{.status = 500}, false}, {{.ret = std::string("busy")}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ownToast);
    server->Faults().Set(Endpoint::ClearUser, c.fault);
    // Toasts of the earlier row still stand because time is stopped, so the count is taken afresh
    // and compared as one more.
    const std::size_t toasts = StandingToasts().size();
    user->SetGameState(GameState::DelReStartGame);
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(QuitRequested());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("LoginState"));
    EXPECT_EQ(user->SData->IsGameState, GameState::StartGame);
    ASSERT_EQ(StandingToasts().size(), toasts + 1);
    EXPECT_EQ(StandingToasts().back().title, Text(TextType::InformationErrorTitle));
    EXPECT_EQ(StandingToasts().back().text == Text(TextType::WPText152), c.ownToast);

    // The order rises within the call itself, before the upload settles. An erase that left
    // uploads blocked would leave it unchanged.
    const double order = user->SData->DataOrder;
    user->SavePlyaerData("自动保存");
    EXPECT_EQ(user->SData->DataOrder, order + 1);
    ASSERT_TRUE(Settled());
  }
  EXPECT_NE(ServerCopy(), "");
}

TEST_F(AccountErase, ASecondEraseWhileOneWaitsSendsNothingMore) {
  // The delay keeps the first erase waiting while the second call arrives; the 500 then brings
  // StartGame back.
  server->Faults().Set(Endpoint::ClearUser, {.delayMs = 300, .status = 500});
  user->SetGameState(GameState::DelReStartGame);
  user->SetGameState(GameState::DelReStartGame);
  EXPECT_EQ(engine::EngineControl::RunningRoutineCount(), 1);
  ASSERT_TRUE(Settled());
  EXPECT_EQ(user->SData->IsGameState, GameState::StartGame);
}

}  // namespace
