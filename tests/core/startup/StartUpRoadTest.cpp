// The start-up road of "StartGame" against the local game server: where each
// reply of the time, save and user-record requests leads (the tutorial, "Main" or
// the letter), what becomes of the server's copy, and the whole road from the start
// scene for a new and a returning player.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/GameServerFixture.h"
#include "core/PlayerStateFixture.h"
#include "core/net/AppInfo.h"
#include "core/startup/GameScenes.h"
#include "core/startup/LoginManager.h"
#include "core/startup/StartGameControl.h"
#include "core/state/SaveJsonMembers.h"
#include "core/state/UserControl.h"
#include "platform/base/Paths.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"
#include "platform/json/JsonValues.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/AdSdk.h"
#include "platform/sdk/StoreSdk.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "server/ServerTestSupport.h"

namespace {

namespace fs = std::filesystem;
using gameserver::Endpoint;
using gameserver::Fault;

constexpr const char* kOpenId = "Zq/9+Lw/Ab";
constexpr const char* kPlayer = "Zq19+Lw1Ab";  // the open id as the server knows it
constexpr const char* kLetter = "StartGame/Letter";

class StartUpRoad : public GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    engine::AdScript::Reset();
    startup::RegisterGameScenes();
  }

  // A new start of the app, against the same server and stored settings.
  void StartOver() {
    engine::EngineControl::Reset();
    engine::AdScript::Reset();
    PointAppAt(server);
    startup::RegisterGameScenes();
  }
  // Loads "StartGame" and runs frames until the road has landed or stopped on the letter.
  void PlayRoad() {
    SignInPlayer(kPlayer);
    engine::SceneManager::LoadScene(startup::kStartGameScene);
    ASSERT_TRUE(RunFramesUntil([] { return Landed() || LetterShown(); }));
  }
  static bool Landed() {
    const std::string& scene = engine::SceneManager::GetActiveSceneName();
    return scene == startup::kMainScene || scene == startup::kNoviceGuideScene;
  }
  static bool LetterShown() { return engine::GameObject::Find(kLetter) != nullptr; }
  static std::string Scene() { return engine::SceneManager::GetActiveSceneName(); }
  static UserControl& User() { return *UserControl::Instance; }

  // A save as the game writes it: a new game with the given tasks and state, and a
  // name to tell it by.
  static std::string SaveText(int tasks, GameState state, const std::string& name, double order = 5) {
    if (!GameConfig::Instance) CreateGameConfig();
    SavedData save;
    save.Init();
    save.CheckData();
    for (int id = 1; id <= tasks; ++id) save.TaskDatas.insert_or_assign(id, TaskData{id, 0, InfoState::N});
    save.IsGameState = state;
    save.PlayerName = name;
    save.DataOrder = order;
    return engine::json::ToJson(save, engine::json::Layout::Compact);
  }
  // The server's copy of the player's save, as it hands it out.
  std::string ServerCopy() {
    return Json(Perform(engine::WebRequest::Get(server.BaseUrl() + "/api/GetPlayerData.php?o=json" +
                                                SignedQuery(kPlayer, "0", server.now))))
        .value("data", "");
  }
  void StoreOnServer(const std::string& save) {
    const nlohmann::json reply = Json(Perform(engine::WebRequest::PostForm(
        server.BaseUrl() + "/api/SetPlayerData.php?o=json" + SignedQuery(kPlayer, "0", server.now), {{"myField", save}})));
    ASSERT_EQ(reply.value("ret", ""), "OK") << reply;
  }
  static nlohmann::json Json(const engine::HttpResult& result) {
    EXPECT_TRUE(result.success) << result.error;
    return nlohmann::json::parse(result.body, nullptr, false);
  }
  static fs::path DownloadFolder() { return engine::Paths::PersistentDataPath() / "Download"; }

  // Where a road landed: the scene, with the run's state built as the road builds it.
  void ExpectLandedIn(const char* scene) {
    EXPECT_EQ(Scene(), scene);
    ASSERT_NE(User().SData, nullptr);
    // The road leaves Empty; the tutorial's field puts the player state in its own state.
    const bool tutorial = std::string_view(scene) == startup::kNoviceGuideScene;
    EXPECT_EQ(User().SData->IsGameState, tutorial ? GameState::NoviceStartGame : GameState::Empty);
    EXPECT_EQ(User().SData->OpenID, kPlayer);
    EXPECT_EQ(User().EffectDataValue.size(), 41u);
    EXPECT_NE(User().m_SmallGameManager, nullptr);
    EXPECT_EQ(User().m_Timestamp.Times, server.now.load()) << "the user record's time";
    EXPECT_EQ(engine::AdScript::LastSlot().userId, kPlayer) << "the ad SDK started with the player's id";
  }
  // Stopped on the letter: no save, no run state, the scene's letter shown.
  static void ExpectLetter() {
    EXPECT_EQ(Scene(), startup::kStartGameScene);
    EXPECT_TRUE(LetterShown());
    EXPECT_TRUE(User().EffectDataValue.empty());
    EXPECT_EQ(User().m_SmallGameManager, nullptr);
  }
};

TEST_F(StartUpRoad, ANewPlayerWithoutACopyAnywhereStartsANewGameInTheTutorial) {
  PlayRoad();
  ExpectLandedIn(startup::kNoviceGuideScene);
  EXPECT_TRUE(User().SData->TaskDatas.empty());
  EXPECT_EQ(User().UData.AccumulatedDays, 1) << "the server's user record";
  EXPECT_EQ(User().UData.DailyRewardsCount, 1);
  EXPECT_EQ(ServerCopy(), "") << "the road uploads nothing";
}

TEST_F(StartUpRoad, TheServersCopyWithATaskLeadsToMainInTheEmptyState) {
  for (GameState state : {GameState::StartGame, GameState::StopGame, GameState::InTwinBalls}) {
    SCOPED_TRACE(engine::EnumToName(state));
    StartOver();
    StoreOnServer(SaveText(1, state, "Wren"));
    PlayRoad();
    ExpectLandedIn(startup::kMainScene);
    EXPECT_EQ(User().SData->PlayerName, "Wren");
    EXPECT_EQ(User().SData->TaskDatas.size(), 1u);
  }
}

TEST_F(StartUpRoad, TheServersCopyWithoutATaskLeadsToTheTutorial) {
  StoreOnServer(SaveText(0, GameState::NoviceStartGame, "Wren"));
  PlayRoad();
  ExpectLandedIn(startup::kNoviceGuideScene);
  EXPECT_EQ(User().SData->PlayerName, "Wren");
}

TEST_F(StartUpRoad, ALegacyCopyIsLoadedWhenTheServerHasNoneAndTheDownloadFolderIsCleared) {
  engine::PlayerPrefs::SetString("ts.data", SaveText(2, GameState::StartGame, "Old Wren"));
  fs::create_directories(DownloadFolder() / "cache");
  std::ofstream(DownloadFolder() / "cache" / "video.bin") << "x";
  PlayRoad();
  ExpectLandedIn(startup::kMainScene);
  EXPECT_EQ(User().SData->PlayerName, "Old Wren");
  EXPECT_TRUE(fs::is_directory(DownloadFolder()));
  EXPECT_TRUE(fs::is_empty(DownloadFolder()));
}

TEST_F(StartUpRoad, ALegacyTextThatDoesNotReadForgetsTheStoredSettingsAndStartsANewGame) {
  engine::PlayerPrefs::SetString("ts.data", "{\"DataOrder\": oops");
  engine::PlayerPrefs::SetString("LoginState", "TapTap");
  PlayRoad();
  ExpectLandedIn(startup::kNoviceGuideScene);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("ts.data"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("LoginState"));
  EXPECT_EQ(User().SData->PlayerName, "");
}

// A download that fails, is refused or does not read stops on the letter, whatever
// copy the server or the stored settings hold: no new game replaces the cloud save.
TEST_F(StartUpRoad, ADownloadThatIsNotAReadableOkStopsOnTheLetterAndTheServersCopyStays) {
  const std::string copy = SaveText(1, GameState::StartGame, "Wren");
  StoreOnServer(copy);
  engine::PlayerPrefs::SetString("ts.data", SaveText(1, GameState::StartGame, "Old Wren"));
  struct Case {
    const char* what;
    Fault fault;
  };
  const Case cases[] = {
      {"transport failure", {.status = 503}},
      {"refusal", {.ret = std::string("busy")}},
      {"not JSON", {.body = std::string("<html>maintenance</html>")}},
      {"a save that does not read", {.body = std::string(R"({"ret":"OK","data":"{\"DataOrder\":"})")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartOver();
    server->Faults().Set(Endpoint::GetPlayerData, c.fault);
    PlayRoad();
    ExpectLetter();
    EXPECT_EQ(User().SData, nullptr);
    User().SavePlyaerData("自动保存");
    engine::Runner(0.5).RunFor(3);
    server->Faults().ClearAll();
    EXPECT_EQ(ServerCopy(), copy);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("ts.data")) << "the legacy copy is not touched";
  }
}

// A document in place of the download (the play command's --save) with fewer
// uploads than the server's copy counts on from the copy's, so its first upload is
// stored; it stands in once, and a later road downloads.
TEST_F(StartUpRoad, ASaveInPlaceOfTheDownloadCountsOnFromTheServersCopySoItIsStored) {
  StoreOnServer(SaveText(1, GameState::StartGame, "Cloud Wren", 40));
  UserControl::SaveInPlaceOfDownload = SaveText(1, GameState::StartGame, "File Wren", 2);
  PlayRoad();
  ExpectLandedIn(startup::kMainScene);
  EXPECT_EQ(User().SData->PlayerName, "File Wren");
  EXPECT_EQ(User().SData->DataOrder, 40);
  EXPECT_TRUE(UserControl::SaveInPlaceOfDownload.empty());
  User().SavePlyaerData("自动保存");
  ASSERT_TRUE(RunFramesUntil([] { return !User().IsUploading(); }));
  const nlohmann::json stored = nlohmann::json::parse(ServerCopy());
  EXPECT_EQ(stored.value("PlayerName", ""), "File Wren");
  EXPECT_EQ(stored.value("DataOrder", 0.0), User().SData->DataOrder);
  EXPECT_GT(User().SData->DataOrder, 40);

  // A document with more uploads keeps its own count.
  StartOver();
  UserControl::SaveInPlaceOfDownload = SaveText(1, GameState::StartGame, "Later Wren", 90);
  PlayRoad();
  EXPECT_EQ(User().SData->DataOrder, 90);
}

TEST_F(StartUpRoad, AUserRecordRequestThatFailsOrIsRefusedStopsOnTheLetter) {
  const Fault faults[] = {{.status = 500}, {.ret = std::string("busy")}, {.body = std::string("{")}};
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.status);
    StartOver();
    server->Faults().Set(Endpoint::GetInfo, fault);
    PlayRoad();
    ExpectLetter();
    EXPECT_NE(User().SData, nullptr) << "the save was there; the user record was not";
  }
}

// The save download and the ad SDK wait for the server's time: the first signed
// request is never stamped with the seconds since start-up, which the server's
// window refuses.
TEST_F(StartUpRoad, TheDownloadWaitsForASlowTimeReplyAndAFailedOneStopsOnTheLetter) {
  server->Faults().Set(Endpoint::Timestamp, {.delayMs = 1500});
  PlayRoad();
  ExpectLandedIn(startup::kNoviceGuideScene);

  const Fault faults[] = {{.status = 503}, {.body = std::string("soon")}};
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.status);
    StartOver();
    server->Faults().Set(Endpoint::Timestamp, fault);
    PlayRoad();
    ExpectLetter();
    EXPECT_EQ(User().SData, nullptr) << "no download was sent";
    EXPECT_EQ(engine::AdScript::LoadCount(), 0) << "the ad SDK was not started";
  }
}

TEST_F(StartUpRoad, TheLetterShowsTheVersionAndPlayerAndItsButtonsQuitOrOpenTheGroup) {
  server->Faults().Set(Endpoint::GetPlayerData, {.status = 503});
  PlayRoad();
  ExpectLetter();
  EXPECT_EQ(engine::GameObject::Find("StartGame/Letter/Desc")->GetComponent<engine::ui::Text>()->text,
            "Version:1.0.0\n" + std::string(kPlayer));
  ASSERT_TRUE(engine::ui::Input::Click("StartGame/Letter/Button"));
  engine::Runner().Frames(1);
  EXPECT_EQ(engine::Application::State().openedUrls,
            std::vector<std::string>{AppInfo::QQ_URL_4()});
  EXPECT_FALSE(engine::Application::State().quitRequested);
  ASSERT_TRUE(engine::ui::Input::Click("StartGame/Letter/ButtonPlay"));
  engine::Runner().Frames(1);
  EXPECT_TRUE(engine::Application::State().quitRequested);
}

// The whole road as a player runs it: the first-launch notice, the sign-in, the
// road, and the next start of the same player once the tutorial gave a task.
TEST_F(StartUpRoad, FromTheStartSceneANewPlayerReachesTheTutorialAndReturnsToMain) {
  engine::StoreScript::SetAccount({kOpenId, "Wren", ""}, true);
  engine::SceneManager::LoadScene(startup::kStartScene);
  ASSERT_TRUE(RunFramesUntil([] { return engine::GameObject::Find("Privacy/GameDesc1/ButtonPlay2") != nullptr; }));
  ASSERT_TRUE(engine::ui::Input::Click("Privacy/GameDesc1/ButtonPlay2"));
  ASSERT_TRUE(RunFramesUntil([] { return Landed() || LetterShown(); }));
  EXPECT_EQ(Scene(), startup::kNoviceGuideScene);
  EXPECT_EQ(User().GetGUID(), kPlayer);

  // The tutorial gives the first task and uploads; the next start lands in "Main".
  User().SData->TaskDatas.insert_or_assign(1, TaskData{1, 0, InfoState::N});
  User().SavePlyaerData("离线登录");
  ASSERT_TRUE(RunFramesUntil([] { return !User().IsUploading(); }));
  StartOver();
  engine::StoreScript::Reset();
  engine::StoreScript::SetAccount({kOpenId, "Wren", ""}, true);
  engine::SceneManager::LoadScene(startup::kStartScene);
  ASSERT_TRUE(RunFramesUntil([] { return Landed() || LetterShown(); }));
  EXPECT_EQ(Scene(), startup::kMainScene);
  EXPECT_EQ(User().SData->TaskDatas.size(), 1u);
  EXPECT_EQ(User().SData->DataOrder, 1);
}

}  // namespace
