#pragma once
// A player on "Main" against the local game server, the offline page of the load
// collected and play running: where every arcade visit starts and comes back to.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Scenes.h"
#include "platform/ui/Input.h"
#include "smallgames/SmallGamesFixture.h"

class MainVisit : public SmallGamesTest {
 protected:
  void SetUp() override {
    SmallGamesTest::SetUp();
    Games();
    LoadMain();
    Collect();
    ASSERT_TRUE(Playing());
  }

  bool Playing() { return Save().IsGameState == GameState::StartGame; }
  double Gold() { return user->GetCoins(CoinType::GoldenCoin); }
  static std::string Scene() { return engine::SceneManager::GetActiveSceneName(); }
  static engine::GameObject* OfflinePage() { return Window()->GetSmallGameViewDic(FunType::GameOffLineView); }
};
