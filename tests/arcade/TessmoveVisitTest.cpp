// A visit of Tessmove from "Main" against the local game server, as a player makes it:
// entered through the arcade state, the play control, seeded swipes on the touch plane
// until the figure is boxed in or the moves run out, and home, which takes the score
// back to the main game.
#include <random>
#include <set>
#include <string>
#include <utility>

#include "MainVisitFixture.h"
#include "arcade/tessmove/Boxes.h"
#include "arcade/tessmove/GameManager.h"
#include "arcade/tessmove/GridUnit.h"
#include "arcade/tessmove/PlayerController.h"
#include "arcade/tessmove/TessmoveScene.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DeviceInput.h"
#include "platform/engine/Random.h"

namespace Tessmove {
namespace {

class TessmoveVisit : public MainVisit {
 protected:
  void Enter() {
    user->SetGameState(::GameState::InTessmove);
    play.Step();
    play.Step();
  }
  static GameManager& Flow() { return *GameManager::Instance; }
  static PlayerController& Figure() { return *Flow().playerController.get(); }
  static engine::Vector2 OnScreen(engine::Vector3 at) {
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint({at.x, -0.5f, at.z});
    return {screen.x, screen.y};
  }
  // A finger's swipe from the figure, a frame for each of its four events.
  void Swipe(engine::Vector3 along) {
    const engine::Vector3 from = Figure().transform().position();
    engine::DeviceInput::PressPointer(OnScreen(from));
    play.Step();
    engine::DeviceInput::MovePointer(OnScreen(from + along * 0.5f));
    play.Step();
    engine::DeviceInput::MovePointer(OnScreen(from + along));
    play.Step();
    engine::DeviceInput::ReleasePointer();
    play.Step();
  }
  // The cells the figure, the boxes and the static boxes stand on: each on its own.
  static bool EachOnItsOwnCell() {
    std::set<std::pair<int, int>> taken;
    auto take = [&](const engine::GameObject& piece) {
      const GridUnit* cell = PlayerController::FindNeareastGrid(piece.transform().position());
      return cell && taken.insert({cell->X(), cell->Y()}).second;
    };
    if (!take(Figure().gameObject())) return false;
    for (engine::GameObject* root : engine::SceneManager::RootObjects()) {
      if (root->IsDestroyed() || !root->activeInHierarchy() || !(IsBox(*root) || IsStaticBox(*root))) continue;
      if (IsGoingToDie(*root)) continue;  // a breaking copy
      if (!take(*root)) return false;
    }
    return true;
  }
  engine::Runner play{1.0 / 30};
};

TEST_F(TessmoveVisit, SeededSwipesPlayARunAPointAPickUpAndHomeTakesTheScoreBack) {
  Save().TessmoveScore = 7;
  Save().TessmoveSum = 20;
  engine::Random::Seed(5);
  Enter();
  ASSERT_EQ(Scene(), kTessmoveScene);
  ASSERT_TRUE(engine::ui::Input::Click("Canvas/StartPanel/ButtonPlay"));
  play.Step();
  play.Step();
  engine::AudioLog::Clear();
  std::mt19937 finger(3);
  const engine::Vector3 ways[] = {{2.5f, 0, 0}, {-2.5f, 0, 0}, {0, 0, 2.5f}, {0, 0, -2.5f}};
  int moves = 0;
  for (; moves < 150 && Flow().GetGameState() == GameState::Playing; ++moves) {
    Swipe(ways[finger() % 4]);
    ASSERT_TRUE(play.RunUntil([] { return !Figure().IsSliding() && !Flow().isChecking; }, 300));
    ASSERT_TRUE(EachOnItsOwnCell()) << "after move " << moves;
  }
  play.RunFor(2.1);  // the game-over view, if the run ended
  int points = 0;
  for (const auto& sound : engine::AudioLog::Plays()) {
    points += sound.clip == "Games/Tessmove/Sounds/getPoint" ? 1 : 0;
    points += sound.clip == "Games/Tessmove/Sounds/getMegaPoint" ? 3 : 0;
  }
  const int score = Flow().m_Score;
  EXPECT_EQ(points, score) << "1 a point cube, 3 a mega cube";
  EXPECT_GT(score, 0) << "the seeded run clears a line and picks up a cube; moves " << moves;

  if (Flow().GetGameState() == GameState::Playing) {
    ASSERT_TRUE(engine::ui::Input::Click("Canvas/ButtonHome"));  // the question first
  }
  ASSERT_TRUE(engine::ui::Input::Click("Canvas/PausePanel/MenuButtons/HomeBtn"));
  play.Frames(3);
  EXPECT_EQ(Scene(), startup::kMainScene);
  EXPECT_EQ(Save().TessmoveScore, 7 + score);
  EXPECT_EQ(Save().TessmoveSum, 20 + score);
  Collect();
  EXPECT_TRUE(Playing());
}

}  // namespace
}  // namespace Tessmove
