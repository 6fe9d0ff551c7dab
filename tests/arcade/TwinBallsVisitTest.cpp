// A visit of TwinBalls from "Main" against the local game server, as a player makes it
// without a tap: entered through the ad-rewards panel's play button, the play control, the fall through
// the open obstacles with a point each, the blocking one that ends the run, and the
// restart control that takes the score back to the main game.
#include <algorithm>
#include <string>
#include <vector>

#include "MainVisitFixture.h"
#include "arcade/twinballs/GameManager.h"
#include "arcade/twinballs/ObstacleController.h"
#include "arcade/twinballs/PlayerController.h"
#include "arcade/twinballs/ScoreManager.h"
#include "arcade/twinballs/TwinBallsScene.h"
#include "arcade/twinballs/TwinBallsTemplates.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Random.h"

namespace Gyrolet {
namespace {

// The obstacles of the chain in the order they stood, from the scene's first down.
struct ChainLog {
  std::vector<engine::Handle<engine::GameObject>> seen;
  std::vector<std::string> names;
  void Look() {
    for (engine::GameObject* root : engine::SceneManager::RootObjects()) {
      if (root->IsDestroyed() || !root->GetComponent<ObstacleController>()) continue;
      if (std::any_of(seen.begin(), seen.end(), [&](const auto& h) { return h.get() == root; })) continue;
      seen.push_back(root->handle());
      names.push_back(root->name());
    }
  }
};

class TwinBallsVisit : public MainVisit {
 protected:
  // The ad-rewards panel's play button, then the frames of the load and the scene's first.
  void Enter() {
    UIControl::Instance->ViewShow(ViewType::PhilanthropistView);
    ASSERT_TRUE(
        engine::ui::Input::Click("UIControl/PhilanthropistView/View/Scroll View/Viewport/Content/TwinBalls/Button"));
    play.Step();
    play.Step();
  }
  // The game's own frame rate.
  engine::Runner play{1.0 / 30};
};

TEST_F(TwinBallsVisit, AnUntappedRunPassesTheOpenObstaclesAPointEachUntilABlockingOneAndTheScoreGoesBack) {
  Save().TwinBallsScore = 10;
  Save().TwinBallsSum = 30;
  Save().TwinBallsNum = 1;
  engine::Random::Seed(2);  // the course's order
  Enter();
  ASSERT_EQ(Scene(), kTwinBallsScene);
  EXPECT_EQ(Save().IsGameState, ::GameState::InTwinBalls);
  EXPECT_EQ(Save().TwinBallsScoreDayCount, 1) << "a free play of the day";
  ASSERT_TRUE(engine::ui::Input::Click("Canvas/StartPanel/ButtonPlay"));
  float diedAt = 0;
  PlayerController::PlayerDied.Add(this, [&] { diedAt = GameManager::Instance->playerController->transform().position().y; });
  engine::AudioLog::Clear();
  ChainLog chain;
  for (int frame = 0; frame < 3000 && GameManager::Instance->GetGameState() != Gyrolet::GameState::GameOver; ++frame) {
    chain.Look();
    play.Step();
  }
  PlayerController::PlayerDied.Remove(this);
  ASSERT_EQ(GameManager::Instance->GetGameState(), Gyrolet::GameState::GameOver);
  const int score = ScoreManager::Instance->Score;
  int points = 0;
  for (const auto& sound : engine::AudioLog::Plays()) points += sound.clip == "Sounds/TwinBalls/unlock";
  EXPECT_EQ(points, score) << "a point each";
  ASSERT_GE(score, 2) << "the scene's gate and the seeded course's first are open to an untapped fall";
  ASSERT_GT(chain.names.size(), static_cast<std::size_t>(score));
  EXPECT_EQ(chain.names[0], "Obstacle Gate");
  // The run ended at the first obstacle it did not pass, 7 units apart from the gate at -4 down.
  EXPECT_NEAR(diedAt, kFirstObstacleY - kObstacleSpacing * static_cast<float>(score), 1.5f)
      << chain.names[static_cast<std::size_t>(score)];

  play.RunFor(1.1);
  ASSERT_TRUE(engine::ui::Input::Click("Canvas/ButtonRestart"));
  play.Frames(3);
  EXPECT_EQ(Scene(), startup::kMainScene);
  EXPECT_EQ(Save().TwinBallsScore, 10 + score);
  EXPECT_EQ(Save().TwinBallsSum, 30 + score);
  EXPECT_EQ(Save().TwinBallsNum, score);
  Collect();
  EXPECT_TRUE(Playing());
}

}  // namespace
}  // namespace Gyrolet
