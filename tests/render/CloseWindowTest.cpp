// Closing the window, as a player does, against the local game server: the play
// time since the last save is stored before the app ends.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "WindowFixture.h"
#include "core/GameServerFixture.h"
#include "core/PlayerStateFixture.h"
#include "core/SoundFixture.h"
#include "core/startup/GameScenes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scenes.h"
#include "platform/prefs/PlayerPrefs.h"
#include "server/ServerTestSupport.h"

using namespace rendertest;

namespace {

constexpr const char* kPlayer = "w1nd0wCl0se";

// A returning player on the main screen, signed in at the local server, its clock
// set by the server, away for a few seconds (the offline page collects by itself).
UserControl* LoadMainAt(LocalServer& server) {
  PointAppAt(server);
  engine::PlayerPrefs::DeleteAll();
  CreateGameConfig();
  FeelControl::Create();
  engine::DontDestroyOnLoad(&SignInPlayer(kPlayer)->gameObject());
  UserControl* user = CreatePlayerStateWithNewGame();
  engine::DontDestroyOnLoad(&user->gameObject());
  user->GetTimestamp();
  EXPECT_TRUE(RunFramesUntil([user] { return user->m_HasServerTime; }));
  user->SData->LastSavedTimer = user->GetTime() - 10;
  user->InitEffectDataValue();
  user->CreateSmallGameManager();
  user->Calc();
  startup::RegisterGameScenes();
  engine::SceneManager::LoadScene(startup::kMainScene);
  return user;
}

}  // namespace

TEST_F(InWindow, ClosingTheWindowAfterThirtyPlayedSecondsStoresThem) {
  LocalServer server;
  UserControl* user = LoadMainAt(server);
  // Quarter-second frames: four to a game second.
  engine::Runner quarter(0.25);
  for (int frame = 0; frame < 1000 && user->SData->AccumulatedGameTimer < 30; ++frame) {
    window->HandleEvents();
    quarter.Step();
    window->Draw();
    window->Show();
  }
  ASSERT_GE(user->SData->AccumulatedGameTimer, 30) << "30 seconds were played";

  PostQuit();  // the window's close button
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!engine::Application::State().quitRequested && std::chrono::steady_clock::now() < end) Frame();
  ASSERT_TRUE(engine::Application::State().quitRequested) << "the app quits once the save is stored";

  const engine::HttpResult reply = Perform(engine::WebRequest::Get(server.BaseUrl() + "/api/GetPlayerData.php?o=json" +
                                                                   SignedQuery(kPlayer, "0", server.now)));
  const nlohmann::json copy =
      nlohmann::json::parse(nlohmann::json::parse(reply.body).value("data", ""), nullptr, false);
  ASSERT_TRUE(copy.is_object()) << reply.body;
  EXPECT_GE(copy.value("AccumulatedGameTimer", 0), 30);
  engine::AppSettings::Load(RepositoryAppSettings());
}
