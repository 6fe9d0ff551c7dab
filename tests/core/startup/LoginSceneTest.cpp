// The login scene against the local game server (the time and version) and the
// store stand-in (sign-in and the age-compliance kit).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameServerFixture.h"
#include "core/startup/GameScenes.h"
#include "core/startup/LoginManager.h"
#include "core/startup/LoginState.h"
#include "core/state/UserControl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"
#include "platform/sdk/StoreSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"

namespace {

using engine::StoreScript;
using engine::ui::Input;

// Must stay above kStartUpCalls, which is built from it: such objects in one source file are
// initialized in the order they are defined.
const std::string kClientId = "bw3k9q2m7x4t8r1n6p";
// What Init asks of the store before the cached sign-in.
const std::vector<std::string> kStartUpCalls = {
    "StoreLogin.Init(" + kClientId + ")",
    "StoreSdk.Init(" + kClientId + ")",
    "ComplianceKit.Init(" + kClientId + ",false)",
    "StoreLogin.GetAccessToken",
};

// Runs the login scene against a local server and a scripted store. Tests set the account, the
// compliance result or a fault first, then call Load, and read the result from the controller, the
// stored settings and the log of store calls.
class LoginScene : public GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    startup::RegisterGameScenes();
  }

  // Loads "Login" and runs frames until the scene has settled (nothing is pending
  // at the server or the store for a while) or the game has moved on.
  void Load() {
    engine::SceneManager::LoadScene(startup::kLoginScene);
    Settle();
  }
  // Counts quiet frames, in which the store log has not grown and no routine runs; anything else
  // sets the count back to 0, and it takes 11 in a row to settle. Reaching "StartGame" ends the
  // wait at once, whatever is still running there.
  void Settle() {
    std::size_t calls = 0;
    int quietFrames = 0;
    RunFramesUntil([&] {
      if (engine::SceneManager::GetActiveSceneName() == startup::kStartGameScene) return true;
      quietFrames = StoreScript::Calls().size() == calls && !RequestInFlight() ? quietFrames + 1 : 0;
      calls = StoreScript::Calls().size();
      return quietFrames > 10;
    });
  }
  // Counts every running coroutine, not only web requests, so any routine still at work keeps the
  // scene from settling.
  static bool RequestInFlight() { return engine::EngineControl::RunningRoutineCount() > 0; }

  // Usable only once Load has created the controller, since it dereferences Instance.
  static LoginManager& Login() { return *LoginManager::Instance; }
  static bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
  static std::string Scene() { return engine::SceneManager::GetActiveSceneName(); }
  // The default "(none)" tells a missing key from a stored empty text, which is what signing out
  // leaves behind.
  static std::string LoginState() { return engine::PlayerPrefs::GetString(startup::kLoginStateKey, "(none)"); }
  static std::string PlayLabel() {
    return Login().m_ButtonPlay->FindChild("Text")->GetComponent<engine::ui::Text>()->text;
  }
  // Ends the scene on the sign-in button, nothing else shown.
  void ExpectWaitingForSignIn() {
    EXPECT_EQ(Scene(), startup::kLoginScene);
    EXPECT_TRUE(Shown(Login().m_ButtonPlay));
    EXPECT_EQ(PlayLabel(), "TapTap 登录");
    EXPECT_FALSE(Shown(Login().m_ButtonQuit));
    EXPECT_FALSE(Shown(Login().m_UpdateVersion));
  }
};

TEST_F(LoginScene, AFirstSignInByTheButtonPassesTheKitAndLoadsStartGame) {
  Load();
  ExpectWaitingForSignIn();
  // No account was scripted, so start-up ends at the token query and the scene waits for the
  // button.
  EXPECT_EQ(StoreScript::Calls(), kStartUpCalls);
  const engine::StoreConfig& config = StoreScript::LastConfig();
  EXPECT_EQ(config.clientToken, "tdWVgOS1MzXnAA6FIWTl9V1KiaQHzZYyMBtoAHA7");
  EXPECT_EQ(config.serverUrl, "https://store.brindlewick.example");
  EXPECT_EQ(config.region, engine::StoreRegion::MainlandChina);
  EXPECT_TRUE(config.analytics.enabled);
  EXPECT_EQ(config.analytics.channel, "TapTap");
  EXPECT_EQ(config.analytics.gameVersion, "1.0.0");
  EXPECT_TRUE(config.analytics.advertiserIdCollection);
  EXPECT_EQ(config.analytics.properties, "");
  // The sign-out button is bound, and hidden for the whole scene.
  EXPECT_EQ(Login().m_ButtonQuit->GetComponent<engine::ui::Button>()->onClick.listenerCount(), 1);

  ASSERT_TRUE(Input::Click("Login/ButtonPlay"));
  Settle();
  EXPECT_EQ(Scene(), startup::kStartGameScene);
  EXPECT_TRUE(Login().IsAntiAddictionUIKit);
  EXPECT_EQ(LoginState(), "TapTap");
  ASSERT_GE(StoreScript::Calls().size(), 2u);
  EXPECT_EQ(StoreScript::Calls().back(), "ComplianceKit.Enter");
  EXPECT_FALSE(Login().OpenID.empty());
  EXPECT_EQ(StoreScript::AnalyticsUserName(), "Player");
  EXPECT_NE(Login().Profile.find("\"name\":\"Player\""), std::string::npos) << Login().Profile;
  EXPECT_EQ(LoginManager::Instance, &Login()) << "the controller survives the load";
}

TEST_F(LoginScene, AnOpenIdWithSlashesIsUsedAtTheServerWithOnesTheKitGetsItUnchanged) {
  // The last argument gives the store a cached sign-in, so Load alone gets to "StartGame" without
  // a click.
  StoreScript::SetAccount({"Zq/9+Lw/Ab", "Wren", ""}, true);
  Load();
  EXPECT_EQ(Scene(), startup::kStartGameScene) << "signed in from the cached token";
  // Each slash becomes a 1 while the plus stays: "Zq/9+Lw/Ab" turns into "Zq19+Lw1Ab". Both the
  // analytics and the kit still get the form with slashes.
  EXPECT_EQ(Login().OpenID, "Zq19+Lw1Ab");
  EXPECT_EQ(StoreScript::AnalyticsUser(), "Zq/9+Lw/Ab");
  const auto& calls = StoreScript::Calls();
  // The call is searched for in the whole log, because after a pass the kit logs
  // "ComplianceKit.Enter" behind it.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "ComplianceKit.Startup(Zq/9+Lw/Ab,true)"), calls.end());

  auto* user = engine::GameObject::Create("UserControl")->AddComponent<UserControl>();
  EXPECT_EQ(user->GetGUID(), "Zq19+Lw1Ab");
}

TEST_F(LoginScene, ACodeOtherThan500LeavesTheSceneAndLoginStateAlone) {
  for (int code : {1030, 1050, 9002}) {
    SCOPED_TRACE(code);
    // Each code gets a fresh engine, and SetUp runs again by hand to rebuild what the reset took
    // away.
    engine::EngineControl::Reset();
    SetUp();
    // An empty text is stored beforehand so that both kinds of change would show: a sign-in would
    // write "TapTap", and a deleted key would read as "(none)".
    engine::PlayerPrefs::SetString(startup::kLoginStateKey, "");
    StoreScript::SetAccount({"open-id", "Wren", ""}, true);
    StoreScript::SetComplianceResult(code, "not now");
    Load();
    EXPECT_EQ(Scene(), startup::kLoginScene);
    EXPECT_EQ(StoreScript::Calls().back(), "ComplianceKit.Startup(open-id,true)");
    EXPECT_FALSE(Login().IsAntiAddictionUIKit);
    EXPECT_EQ(LoginState(), "");
  }
}

TEST_F(LoginScene, TheUpdatePanelShowsOnlyForANewerServerAndEitherButtonGoesOn) {
  struct Case {
    const char* published;
    const char* button;  // the panel's button to tap, when it shows
  };
  const Case cases[] = {
      {"1.0.0", nullptr},
      {"0.9.12", nullptr},
      {"release-2", nullptr},  // not dotted numbers: as equal
      {"1.0.1", "Login/UpdateVersion/ButtonPlay1"},
      {"2.0", "Login/UpdateVersion/ButtonPlay2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.published);
    engine::EngineControl::Reset();
    // This server lives for one pass of the loop and publishes the version of the case. The app
    // has to be pointed at it, or it would go on asking the fixture's own server.
    LocalServer versioned([&](gameserver::ServerSettings& s) { s.publishedVersion = c.published; });
    PointAppAt(versioned);
    // SetUp is not run again in this loop, so the stored settings and the store script are cleared
    // by hand; otherwise the call log of the case before would spoil the exact comparison below.
    engine::PlayerPrefs::DeleteAll();
    StoreScript::Reset();
    startup::RegisterGameScenes();
    Load();
    // The published text is kept as it came, even "release-2"; only the comparison treats it as
    // equal to the app's.
    EXPECT_EQ(Login().m_Timestamp.Version, c.published);
    EXPECT_EQ(Login().m_Timestamp.Times, versioned.now.load());
    if (c.button) {
      EXPECT_TRUE(Shown(Login().m_UpdateVersion));
      EXPECT_TRUE(StoreScript::Calls().empty()) << "Init waits for the panel";
      EXPECT_FALSE(Shown(Login().m_ButtonPlay));
      ASSERT_TRUE(Input::Click(c.button));
      Settle();
    }
    // Both ways meet here: without the panel the scene got this far by itself, with it only after
    // the tap. The exact list of calls also shows that Init ran just once.
    ExpectWaitingForSignIn();
    EXPECT_EQ(StoreScript::Calls(), kStartUpCalls);
  }
}

TEST_F(LoginScene, AFailedOrUnreadableTimeReplyLeavesTheSceneWithoutButtons) {
  // The second body carries version 9.9.9, which would open the update panel if the rest of the
  // reply were used despite its unreadable time.
  const gameserver::Fault faults[] = {
      {.status = 503},
      {.body = std::string("maintenance,soon,0,9.9.9")},
      {.body = std::string("")},
  };
  for (const gameserver::Fault& fault : faults) {
    SCOPED_TRACE(fault.status);
    engine::EngineControl::Reset();
    SetUp();
    server->Faults().Set(gameserver::Endpoint::Timestamp, fault);
    Load();
    EXPECT_EQ(Scene(), startup::kLoginScene);
    EXPECT_FALSE(Shown(Login().m_ButtonPlay));
    EXPECT_FALSE(Shown(Login().m_ButtonQuit));
    EXPECT_FALSE(Shown(Login().m_UpdateVersion));
    // An empty log shows that Init was not reached, since its first step is already a store call.
    EXPECT_TRUE(StoreScript::Calls().empty());
    EXPECT_EQ(Login().m_Timestamp.Times, 0);
    EXPECT_EQ(Login().m_Timestamp.RunTimer, 0);
  }
}

TEST_F(LoginScene, SigningOutClearsLoginStateAndStartsOverAtTheSignInButton) {
  StoreScript::SetAccount({"open-id", "Wren", ""}, true);
  // Code 1030 keeps the signed-in player in the login scene, so there is still a scene to sign out
  // in.
  StoreScript::SetComplianceResult(1030, "not now");
  engine::PlayerPrefs::SetString(startup::kLoginStateKey, "TapTap");
  Load();
  ASSERT_EQ(Scene(), startup::kLoginScene);
  // The handler is called directly because the sign-out button stays hidden and could not be
  // clicked.
  Login().OnLogoutClicked();
  Settle();
  EXPECT_EQ(LoginState(), "");
  ExpectWaitingForSignIn();
  // Start-up ran again as far as the token query, and this time no cached sign-in carried it
  // further.
  EXPECT_EQ(StoreScript::Calls().back(), "StoreLogin.GetAccessToken");
}

}  // namespace
