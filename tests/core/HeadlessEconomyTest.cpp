#include <gtest/gtest.h>

#include "core/PlayerStateFixture.h"
#include "platform/engine/Engine.h"

namespace {

// A new game as the start-up road leaves it, a few mine levels bought with a
// starting purse, then ten played minutes of one-second frames.
TEST(HeadlessEconomy, TenPlayedMinutesPayEveryMinesOutput600Times) {
  CreateGameConfig();
  UserControl* user = CreatePlayerStateWithNewGame();
  SavedData& save = *user->SData;
  user->InitEffectDataValue();
  user->Calc();
  user->SBCoins(99, CoinType::GoldenCoin, 100000);
  ASSERT_TRUE(user->BuyBuildingLevel(1002, 3));
  ASSERT_TRUE(user->BuyBuildingLevel(1003, 2));
  ASSERT_TRUE(user->BuyBuildingLevel(1004, 1));
  const double purse = save.Coins.at(CoinType::GoldenCoin);
  engine::Runner runner(1.0);
  runner.Frames(5);  // the purchases' production runs, one mine a frame
  double perSecond = 0;
  for (const auto& [id, mine] : save.BuildingDatas) perSecond += mine.CO;
  EXPECT_EQ(perSecond, 4 * 3 + 30 * 2 + 170 * 1);
  EXPECT_EQ(save.BuildingsProduceSum, perSecond);
  EXPECT_EQ(save.Coins.at(CoinType::GoldenCoin), purse) << "nothing is paid before StartGame";

  user->SetGameState(GameState::StartGame);
  const int start = user->m_CurrentTimer;
  while (user->m_CurrentTimer < start + 600) runner.Step();
  EXPECT_EQ(save.AccumulatedGameTimer, 600);
  EXPECT_EQ(save.Coins.at(CoinType::GoldenCoin) - purse, 600 * perSecond);
  EXPECT_EQ(save.BuildingDatas.at(1003).LCO, 600 * 60.0);
  EXPECT_EQ(user->GetGoldenCoinBuildingsRound(0), 600 * perSecond);
  EXPECT_GT(save.DataOrder, 0) << "and the autosave ran";
}

}  // namespace
