// SmashOut in the window: the scene is drawn, and a click of the mouse on the right
// half of the screen starts play from the menu and moves the disc one column right.
#include <gtest/gtest.h>

#include <cmath>

#include "WindowFixture.h"
#include "arcade/smashout/GameManager4.h"
#include "arcade/smashout/SmashOutScene.h"
#include "arcade/smashout/UIManager4.h"
#include "core/startup/GameScenes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scenes.h"

using namespace engine;
using namespace rendertest;

TEST_F(InWindow, SmashOutIsDrawnAndAClickOnTheRightHalfMovesTheDiscOneColumn) {
  Random::ScriptInts({6, 2, 1});  // six columns, the safe one 2, the disc on 1
  startup::RegisterGameScenes();
  SceneManager::LoadScene(kSmashOutScene);
  Frame();
  Frame();
  const GameManager4& game = *GameManager4::Instance;
  const auto waiting = [&] { return game.uIManager->GetGameState4() == GameState4::MENU && game.position; };
  for (int i = 0; i < 300 && !waiting(); ++i) Frame();
  ASSERT_TRUE(waiting());
  for (int i = 0; i < 30; ++i) Frame();  // the overlay gone
  EXPECT_GT(Shot().DistinctColors(), 16);

  Tap({930, 1400});
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(game.uIManager->GetGameState4(), GameState4::PLAYING);
  EXPECT_EQ(game.currentPosition, 2);
  EXPECT_NEAR(game.player->transform().position().x, game.bottomSmashers.at(2)->transform().position().x, 1e-5);
}
