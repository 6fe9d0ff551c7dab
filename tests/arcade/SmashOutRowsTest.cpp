// SmashOut's rows without the main game: the geometry of a row as drawn, the rise
// that ends on column 0's test, the drop a disc survives only on the safe column, the
// new row after it, and contacts that end nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "SmashOutFixture.h"
#include "platform/physics/Physics2D.h"

namespace smashout {
namespace {

// The view is 10 units high and 5.625 wide: W = 2.8125, H = 5.
constexpr float kW = 2.8125f, kH = 5;

class SmashOutRows : public SmashOutTest {
 protected:
  void SetUp() override { engine::PlayerPrefs::DeleteAll(); }
};

TEST_F(SmashOutRows, ARowIsDrawnAsItsColumnsBlocksAndSmashersSay) {
  engine::Random::ScriptInts({6, 2, 4});  // six columns, the safe one 2, the disc on 4
  engine::Random::ScriptFloats({2, 2.5f, 3, 3.5f, 4, 2.2f});
  LoadSmashOut();
  ASSERT_EQ(Game().numOfSmashers, 6);
  EXPECT_EQ(Game().indexShorterSmasher, 2);
  EXPECT_EQ(Game().screenSize.x, kW);
  EXPECT_EQ(Game().screenSize.y, kH);
  const float w = 2 * kW / 6;
  const float heights[] = {2, 2.5f, 3, 3.5f, 4, 2.2f};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const engine::GameObject& bottom = *Game().bottomSmashers.at(i);
    const engine::GameObject& smasher = *Game().upSmashers.at(i);
    EXPECT_TRUE(bottom.CompareTag("Obstacle"));
    EXPECT_NEAR(bottom.transform().position().x, w * (i + 0.5f) - kW, 1e-5);
    EXPECT_NEAR(bottom.transform().localScale.x, w, 1e-6);
    EXPECT_EQ(bottom.transform().localScale.y, heights[i]);
    EXPECT_NEAR(bottom.transform().position().y - heights[i] / 2, -kH, 1e-5) << "stands on the bottom edge";
    EXPECT_NEAR(smasher.transform().localScale.y, 2 * kH - heights[i], 1e-5);
    const float rest = heights[i] / 2 + (i == 2 ? 1.0f : 0.0f);
    EXPECT_NEAR(Game().smashersStartPositions.at(i), rest, 1e-5);
    EXPECT_NEAR(Game().smashersTargetPositions.at(i), rest + Game().moveDistance, 1e-5);
    // At rest a smasher's lower edge lies on its block, the safe one's 1 higher.
    const float gap = (rest - (2 * kH - heights[i]) / 2) - (heights[i] - kH);
    EXPECT_NEAR(gap, i == 2 ? 1 : 0, 1e-5);
  }
  EXPECT_EQ(State(), GameState4::MOVINGSMASHERS);
  EXPECT_FALSE(Game().player->GetComponent<engine::SpriteRenderer>()->enabled()) << "hidden while they rise";

  UntilTheRowWaits();
  EXPECT_EQ(Game().currentPosition, 4);
  EXPECT_NEAR(DiscAt().x, ColumnX(4), 1e-5);
  EXPECT_NEAR(DiscAt().y, (4 - kH) + 0.2f, 1e-5) << "on top of its block";
  EXPECT_TRUE(Game().player->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_TRUE(Game().player->GetComponent<engine::CircleCollider2D>()->enabled());
  // The disc is narrower than the narrowest column and less than 1 tall.
  const engine::Bounds disc = Game().player->GetComponent<engine::SpriteRenderer>()->bounds();
  EXPECT_LT(disc.size.x, 2 * kW / 10);
  EXPECT_LT(disc.size.y, 1);
  EXPECT_EQ(engine::Physics2D::gravity(), (engine::Vector2{0, 0}));
  EXPECT_EQ(engine::Application::State().targetFrameRate, 30);
}

TEST_F(SmashOutRows, SeededRowsKeepTheirCountsHeightsAndSafeColumnInRange) {
  engine::Random::Seed(20240611);
  LoadSmashOut();
  bool five = false, ten = false;
  for (int row = 0; row < 60; ++row) {
    SCOPED_TRACE(row);
    const int n = Game().numOfSmashers;
    ASSERT_GE(n, 5);
    ASSERT_LE(n, 10);
    five |= n == 5;
    ten |= n == 10;
    EXPECT_GE(Game().indexShorterSmasher, 0);
    EXPECT_LT(Game().indexShorterSmasher, n);
    ASSERT_EQ(Game().bottomSmashers.size(), static_cast<std::size_t>(n));
    for (const auto& bottom : Game().bottomSmashers) {
      EXPECT_GE(bottom->transform().localScale.y, 0.4f * kH);
      EXPECT_LE(bottom->transform().localScale.y, 0.8f * kH);
    }
    Game().StopAllCoroutines();
    Game().ClearScene();
    Game().StartCoroutine(Game().CreateScene());
    runner.Step();  // the old row's blocks go at the end of the frame
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Obstacle").size(), 2u * Game().numOfSmashers);
  }
  EXPECT_TRUE(five && ten) << "both ends drawn";
}

TEST_F(SmashOutRows, TheRiseEndsOnColumnZerosTestAloneAndSetsEveryColumnOnItsTarget) {
  LoadSmashOut();
  // A straggler: column 1 far behind the others.
  Game().upSmashers.at(1)->transform().SetPosition({ColumnX(1), -40, 0});
  runner.RunUntil([] {
    return std::fabs(Game().upSmashers.at(0)->transform().position().y - Game().smashersTargetPositions.at(0)) <
           2 * GameManager4::kArrived;
  });
  UntilTheRowWaits();
  for (std::size_t i = 0; i < Game().upSmashers.size(); ++i)
    EXPECT_EQ(Game().upSmashers[i]->transform().position().y, Game().smashersTargetPositions[i]) << i;
  EXPECT_TRUE(Game().position) << "risen: the next arrival is a drop";
}

TEST_F(SmashOutRows, OnTheSafeColumnTheDropIsSurvivedForAPointAndANewRowFollows) {
  engine::Random::ScriptInts({7, 3, 4});
  LoadSmashOut();
  UntilTheRowWaits();
  StartWith(kLeftX);  // from column 4 onto the safe column 3
  ASSERT_EQ(Game().currentPosition, 3);
  const double started = engine::Time::time();
  ASSERT_TRUE(RunUntilState(GameState4::MOVINGSMASHERS));
  EXPECT_NEAR(engine::Time::time() - started, GameManager4::kDropSeconds, 2 * kFrame);
  Drop();
  ASSERT_EQ(State(), GameState4::CREATINGSCENE);
  EXPECT_EQ(Score().currentScore, 1);
  EXPECT_EQ(Label(Score().scoreLabel), "本局积分：1");
  // The safe smasher stopped 1 above its block, over the disc.
  const engine::GameObject& safe = *Game().upSmashers.at(3);
  const float lowerEdge = safe.transform().position().y - safe.transform().localScale.y / 2;
  EXPECT_NEAR(lowerEdge - (DiscAt().y - 0.2f), 1, 1e-4);

  const double survived = engine::Time::time();
  ASSERT_TRUE(RunUntilState(GameState4::MOVINGSMASHERS));
  EXPECT_NEAR(engine::Time::time() - survived, GameManager4::kNewRowSeconds, 2 * kFrame);
  EXPECT_FALSE(Game().position);
  // The menu went with the first press: the new row goes on into play by itself.
  ASSERT_TRUE(RunUntilState(GameState4::PLAYING));
  EXPECT_FALSE(Ui().mainMenuGui->activeSelf());
}

TEST_F(SmashOutRows, OnAnyOtherColumnTheDropEndsTheGame) {
  engine::Random::ScriptInts({5, 0, 1});
  LoadSmashOut();
  UntilTheRowWaits();
  StartWith(kRightX);  // column 2
  engine::AudioLog::Clear();
  Drop();
  ASSERT_EQ(State(), GameState4::GAMEOVER);
  EXPECT_TRUE(Ui().gameOverGui->activeSelf());
  EXPECT_EQ(Effects(), (std::vector<std::string>{"Slide", "GameOver", "Smash"}));
  EXPECT_EQ(Played("MusicSource").back(), "MenuMusic");
  EXPECT_FALSE(Game().player->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_TRUE(Game().player->GetComponent<engine::CircleCollider2D>()->enabled()) << "its collider stays on";
  EXPECT_EQ(Score().currentScore, 0);
  EXPECT_EQ(Label(Score().currentScoreGameOverLabel), "本局积分：0");
  EXPECT_EQ(Label(Score().highScoreGameOverLabel), "最高积分：0");
  EXPECT_EQ(Label(Score().scoreLabel), "最高积分：0") << "the in-game label shows the best score";
  runner.RunFor(5);
  EXPECT_EQ(State(), GameState4::GAMEOVER) << "every routine stopped: nothing drops or rises";
}

TEST_F(SmashOutRows, AContactOutsidePlayAndTheMovingSmashersEndsNothing) {
  engine::Random::ScriptInts({5, 0, 2});
  LoadSmashOut();
  UntilTheRowWaits();
  // A smasher pushed down onto the waiting disc.
  engine::GameObject& smasher = *Game().upSmashers.at(2);
  smasher.transform().SetPosition({ColumnX(2), DiscAt().y + smasher.transform().localScale.y / 2, 0});
  runner.Frames(3);
  EXPECT_EQ(State(), GameState4::MENU);
  EXPECT_FALSE(Ui().gameOverGui->activeSelf());

  engine::AudioLog::Clear();
  Game().GameOver();  // in MENU, as from the countdown
  EXPECT_EQ(State(), GameState4::MENU);
  EXPECT_TRUE(Effects().empty());
}

}  // namespace
}  // namespace smashout
