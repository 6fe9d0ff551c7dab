#pragma once
// A run against the local game server: the table hub, the sound hub, a signed-in
// player whose state holds a new game with its effect values after a full
// recalculation, and the run's small games. Scene tests load the game's "Main"
// scene; its views then serve the small games.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/TaskConfig.h"
#include "config/TextConfig.h"
#include "core/GameServerFixture.h"
#include "core/PlayerStateFixture.h"
#include "core/net/ReplyRecords.h"
#include "core/state/SaveJsonMembers.h"
#include "core/SoundFixture.h"
#include "core/startup/GameScenes.h"
#include "core/startup/LoginManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"
#include "platform/json/JsonValues.h"
#include "platform/sdk/AdSdk.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "server/ServerTestSupport.h"
#include "smallgames/core/SmallGameManager.h"
#include "ui/SmallGameView.h"
#include "ui/UIControl.h"
#include "ui/UiRootFixture.h"

class SmallGamesTest : public GameServerTest {
 protected:
  static constexpr const char* kPlayer = "sm4llG4mes";  // the signed-in player
  // The server clock's second at the start of every test.
  static constexpr int kNow = 1700000000;
  static constexpr int kAwaySeconds = 3600;

  void SetUp() override {
    GameServerTest::SetUp();
    server.now = kNow;
    CreateGameConfig();
    // The signed-in player, without the login scene's own steps.
    auto* login = engine::GameObject::Create("LoginManager")->AddComponent<LoginManager>();
    login->SetEnabled(false);
    login->OpenID = kPlayer;
    engine::DontDestroyOnLoad(&login->gameObject());
    FeelControl::Create();
    user = CreatePlayerStateWithNewGame();
    engine::DontDestroyOnLoad(&user->gameObject());
    user->m_Timestamp.SetTime(kNow);
    // A returning player, an hour away: the offline page of a load of "Main" waits
    // for the player.
    user->SData->LastSavedTimer = kNow - kAwaySeconds;
    user->InitEffectDataValue();
    user->Calc();
  }

  // Requests still in flight (uploads of the save) end before the server stops.
  void TearDown() override {
    Answered();
    GameServerTest::TearDown();
  }

  // The run's small games, made as the start-up road makes them.
  SmallGameManager& Games() {
    if (!user->m_SmallGameManager) user->CreateSmallGameManager();
    return *user->m_SmallGameManager;
  }
  SavedData& Save() { return *user->SData; }

  void BuyBuff(int id) { Save().BuffDatas.Get(id)->S = InfoState::B; }
  void BuyNode(int id) { Save().InheritDatas.Get(id)->S = InfoState::B; }

  // Loads "Main" and runs until its views had their first frame.
  UIControl* LoadMain() {
    startup::RegisterGameScenes();
    engine::SceneManager::LoadScene(startup::kMainScene);
    runner.Frames(2);
    engine::AudioLog::Clear();
    return UIControl::Instance;
  }
  static SmallGameView* Window() { return UIControl::Instance->GetSmallGameView(); }
  // The page of type after opening it.
  static engine::GameObject* Open(FunType type) {
    Window()->ShowView(type);
    return Window()->GetSmallGameViewDic(type);
  }
  // Starts the small games on a fresh "Main" and opens the page of type; its page
  // component, or null (the test then fails).
  template <class View>
  View* StartOnPage(FunType type) {
    Games().Init();
    LoadMain();
    engine::GameObject* page = Open(type);
    EXPECT_NE(page, nullptr);
    return page ? page->GetComponent<View>() : nullptr;
  }
  // A player at novice task id with that progress, every earlier task claimed.
  void AtNoviceTask(int id, double progress) {
    for (int done = 1; done < id; ++done)
      Save().TaskDatas.insert_or_assign(
          done, TaskData{done, GameConfig::Instance->m_TaskConfig->GetTaskInfosByID(done)->Value, InfoState::U});
    Save().TaskDatas.insert_or_assign(id, TaskData{id, progress, InfoState::N});
  }
  // Collects the offline earnings on the page a load of "Main" opens (it covers
  // the screen): play starts.
  static bool CollectOffline() {
    return engine::ui::Input::Click(
        Window()->GetSmallGameViewDic(FunType::GameOffLineView)->FindChild("View/ButtonCancel"));
  }
  // A tap on the object at path under the UI root.
  static bool TapAt(const std::string& path) {
    return engine::ui::Input::Click(engine::GameObject::Find("UIControl/" + path));
  }
  // Closes the offline page that every load of "Main" opens, collecting what it shows.
  static void Collect() {
    if (engine::GameObject* page = Window()->GetSmallGameViewDic(FunType::GameOffLineView);
        page && page->activeInHierarchy())
      CollectOffline();
  }
  // The save the server holds for the player.
  SavedData ServerCopy() {
    const engine::HttpResult reply = Perform(engine::WebRequest::Get(
        server.BaseUrl() + "/api/GetPlayerData.php?o=json" + SignedQuery(kPlayer, "0", server.now)));
    SavedData copy;
    EXPECT_TRUE(engine::json::FromJson(nlohmann::json::parse(reply.body).value("data", ""), copy));
    return copy;
  }
  static bool Tap(engine::GameObject* page, const char* path) { return engine::ui::Input::Click(page->FindChild(path)); }
  static std::string TextAt(const engine::GameObject* page, const char* path) {
    return page->FindChild(path)->GetComponent<engine::ui::Text>()->text;
  }

  // The lines logged as errors.
  static std::vector<std::string> ErrorsLogged() {
    std::vector<std::string> errors;
    for (const std::string& line : engine::Application::State().log)
      if (line.rfind("error: ", 0) == 0) errors.push_back(line);
    return errors;
  }
  // The newest toast standing, or none.
  static Toast LastToast() {
    const std::vector<Toast> toasts = StandingToasts();
    return toasts.empty() ? Toast{} : toasts.back();
  }
  static std::string Text(TextType type) { return GameConfig::Instance->m_TextConfig->GetText(type); }
  static Toast Notice(TextType text) { return {Text(TextType::InformationTitle), Text(text)}; }
  static Toast Error(TextType text) { return {Text(TextType::InformationErrorTitle), Text(text)}; }

  // The player's bottles at the server and in its user record: gains of at most
  // the server's largest reward, each answered before the next.
  void GiveBottles(int bottles) {
    for (int step; bottles > 0; bottles -= step) {
      step = std::min(bottles, kMaxReward);
      bool answered = false;
      user->DelCurrency(
          [&](bool ret, const std::string& str, int) {
            answered = true;
            user->GetCurrency(ret, str, false);
          },
          step);
      ASSERT_TRUE(RunFramesUntil([&] { return answered; }));
    }
  }
  // Frames until no request is in flight.
  static bool Answered() {
    return RunFramesUntil([] { return engine::EngineControl::RunningRoutineCount() == 0; });
  }
  static constexpr int kMaxReward = 10;

  // Game seconds of the tick, one per frame of a second.
  void RunGameSeconds(int seconds) {
    for (int end = user->m_CurrentTimer + seconds; user->m_CurrentTimer < end;) runner.Step(1.0);
  }
  // Main in play with a mine of level 100: the production its recalculation
  // settled on (0 when none came).
  double PlayWithAMine() {
    Save().BuildingDatas.at(1001).L = 100;
    Games().Init();
    LoadMain();
    if (!CollectOffline() || !RunFramesUntil([&] { return Save().BuildingsProduceSum > 0; })) return 0;
    runner.Frames(40);
    return Save().BuildingsProduceSum;
  }
  // The field's kills stop, then seconds run, so that the recalculations a boost
  // scheduled at its end are over before a test ends.
  void StopFieldAndRunOut(double seconds) {
    if (engine::GameObject* field = engine::GameObject::Find("GameControl")) field->SetActive(false);
    runner.Step(seconds);
  }
  // Starts the ad SDK and waits for its first video, which plays a second and ends
  // as outcome says.
  void VideoReady(engine::AdScript::Outcome outcome = engine::AdScript::Outcome::Close) {
    engine::AdScript::Reset();
    engine::AdScript::SetPlaySeconds(1);
    engine::AdScript::SetOutcome(outcome);
    user->m_ADManager.Init("player");
    ASSERT_TRUE(runner.RunUntil([&] { return user->m_ADManager.m_AdSdkManager.CheckRewardAd(); }, 100));
  }
  // Frames until the video shown has ended and its answer arrived.
  void VideoWatched() {
    ASSERT_TRUE(runner.RunUntil([&] { return !user->m_ADManager.m_AdSdkManager.m_IsShow; }, 200));
    runner.RunFor(1.5);
  }

  UserControl* user = nullptr;
  engine::Runner runner{0.1};
};
