#pragma once
// "Main" over a new game as the start-up road leaves it, of a player who has
// claimed every novice task: the save's records, the effect slots, the small-game
// manager and one full effect recalculation. Rows of
// the panels' lists are found by path, as the list names them after their item.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/GameServerFixture.h"
#include "core/NoviceTasksFixture.h"
#include "core/net/PlayerRequests.h"
#include "core/net/RequestTemplates.h"
#include "core/net/ServerRequests.h"
#include "core/startup/LoginManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "ui/UiRootFixture.h"

class MainScreenTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    user = UserControl::Instance;
    user->SData->Init();
    user->SData->CheckData();
    // A player past the novice tasks, whose feature buttons are all revealed.
    ClaimEveryNoviceTask(*user->SData);
    user->InitEffectDataValue();
    user->CreateSmallGameManager();
    user->Calc();
  }

  SavedData& Save() const { return *user->SData; }
  double Gold() const { return Save().Coins.at(CoinType::GoldenCoin); }
  void SetGold(double gold) const { Save().Coins.insert_or_assign(CoinType::GoldenCoin, gold); }
  void SetLevel(int mine, int level) const { Save().BuildingDatas.at(mine).L = level; }
  void BuyNode(int node) const { Save().InheritDatas.at(node).S = InfoState::B; }
  // One more game second: the counter the views compare, then a frame to see it.
  void NextGameSecond() {
    ++user->m_CurrentTimer;
    runner.Frames(1);
  }

  static engine::GameObject* Object(const std::string& path) { return engine::GameObject::Find("UIControl/" + path); }
  static std::string Label(const std::string& path) { return TextOf(Object(path)); }
  static bool Shown(const std::string& path) {
    engine::GameObject* object = Object(path);
    return object && object->activeInHierarchy();
  }
  static bool Interactable(const std::string& path) {
    return Object(path)->GetComponent<engine::ui::Button>()->interactable();
  }
  static std::string SpriteOf(const std::string& path) {
    const engine::Sprite* sprite = Object(path)->GetComponent<engine::ui::Image>()->sprite;
    return sprite ? std::string(sprite->name()) : "";
  }

  UserControl* user = nullptr;
};

// The same against the local game server, for the uploads and time requests of a
// session: the signed-in player and the server's clock.
class MainScreenWithServerTest : public MainScreenTest {
 protected:
  void SetUp() override {
    PointAppAt(server);
    engine::PlayerPrefs::DeleteAll();
    MainScreenTest::SetUp();
    auto* login = engine::GameObject::Create("LoginManager")->AddComponent<LoginManager>();
    login->SetEnabled(false);
    login->OpenID = "MainScreen1";
    engine::DontDestroyOnLoad(&login->gameObject());
    user->m_Timestamp.SetTime(static_cast<int>(server.now.load()));
  }
  void TearDown() override { engine::AppSettings::Load(RepositoryAppSettings()); }

  // The save the server holds for the player; null when none arrived.
  nlohmann::json ServerSave() {
    std::string body;
    const RequestTemplates urls = RequestTemplates::FromSettings();
    user->StartCoroutine(net::GetRequest(
        net::GetUrl(*user, urls.GetPlayerDataUrl, "0"), [&body](bool, const std::string& str, int) { body = str; }, 0,
        net::FailureToast::None));
    EXPECT_TRUE(RunFramesUntil([&] { return !body.empty(); }));
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    const std::string data = reply.value("data", "");
    return data.empty() ? nlohmann::json() : nlohmann::json::parse(data, nullptr, false);
  }
  static bool RequestsDone() { return engine::EngineControl::RunningRoutineCount() == 0; }

  LocalServer server;
};
