#pragma once
// A signed-in player with a new game, its clock set by the local game server, and
// a UI root whose toasts the tests read: the fixture of the player state's requests
// (uploads, magic bottles, rewards, gift codes, the account erase).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/TextConfig.h"
#include "core/GameServerFixture.h"
#include "core/PlayerStateFixture.h"
#include "platform/engine/Engine.h"
#include "platform/feedback/GameEventBus.h"
#include "server/ServerTestSupport.h"
#include "ui/UiRootFixture.h"

class PlayerServerTest : public GameServerTest {
 protected:
  static constexpr const char* kPlayer = "Zq19+Lw1Ab";

  void SetUp() override {
    GameServerTest::SetUp();
    CreateGameConfig();
    CreateUIRoot();
    SignInPlayer(kPlayer);
    user = engine::GameObject::Create("UserControl")->AddComponent<UserControl>();
    ASSERT_TRUE(RunFramesUntil([this] { return user->m_HasServerTime; }));
    user->SData = std::make_unique<SavedData>();
    user->SData->Init();
    user->SData->CheckData();
    events.Start([this](const engine::GameEvent& event) { raised.push_back(event.EventName); });
  }

  // Gives the player n bottles at the server (a gift code the server pays), and
  // the player state the balance the server now holds.
  void Grant(int n) {
    const std::string code = "grant-" + std::to_string(++grants_);
    server->AddGiftCode({code, "MagicBottle", "0", std::to_string(n), 0});
    const engine::HttpResult reply = Perform(engine::WebRequest::Get(
        server.BaseUrl() + "/api/UserData.php?o=submit_check" + SignedQuery(kPlayer, code, server.now)));
    ASSERT_TRUE(reply.success) << reply.error;
    user->UData.MagicBottle += n;
  }
  // The server's copy of the player's save; null when it has none.
  nlohmann::json ServerCopy() {
    const engine::HttpResult result = Perform(engine::WebRequest::Get(
        server.BaseUrl() + "/api/GetPlayerData.php?o=json" + SignedQuery(kPlayer, "0", server.now)));
    return nlohmann::json::parse(nlohmann::json::parse(result.body).value("data", ""), nullptr, false);
  }
  // The balance the server holds.
  int ServerBalance() {
    const engine::HttpResult reply = Perform(engine::WebRequest::Get(
        server.BaseUrl() + "/api/UserData.php?o=getinfo" + SignedQuery(kPlayer, "0", server.now)));
    return nlohmann::json::parse(reply.body)["userInfo"].value("MagicBottle", -1);
  }
  // Runs frames until nothing the player state started runs any more: its
  // requests are answered and what their replies started has ended.
  static bool Settled() {
    return RunFramesUntil([] { return engine::EngineControl::RunningRoutineCount() == 0; });
  }
  static std::string Text(TextType type) { return GameConfig::Instance->m_TextConfig->GetText(type); }
  static Toast Info(const std::string& text) { return {Text(TextType::InformationTitle), text}; }
  static Toast Error(const std::string& text) { return {Text(TextType::InformationErrorTitle), text}; }
  static const TextConfig& Texts() { return *GameConfig::Instance->m_TextConfig; }

  UserControl* user = nullptr;
  std::vector<std::string> raised;  // the game events, in order

 private:
  engine::GameEventSubscription events;
  int grants_ = 0;
};
