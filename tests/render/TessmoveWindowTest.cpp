// Tessmove in the window: the board is drawn through the camera looking down on it, and
// a drag of the mouse through the window's input path slides the figure.
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "arcade/tessmove/GameManager.h"
#include "arcade/tessmove/GridUnit.h"
#include "arcade/tessmove/PlayerController.h"
#include "arcade/tessmove/TessmoveScene.h"
#include "core/startup/GameScenes.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Scenes.h"

using namespace engine;
using namespace rendertest;

namespace {

class TessmoveWindow : public InWindow {
 protected:
  void SetUp() override {
    InWindow::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Tessmove::GameManager::isRestart = false;
    startup::RegisterGameScenes();
    SceneManager::LoadScene(Tessmove::kTessmoveScene);
    for (int i = 0; i < 5; ++i) Frame();
  }
  static Tessmove::GameManager& Flow() { return *Tessmove::GameManager::Instance; }
  static Tessmove::PlayerController& Figure() { return *Flow().playerController.get(); }
  static Vector2 OnScreen(Vector3 at) {
    const Vector3 screen = Camera::main()->WorldToScreenPoint({at.x, -0.5f, at.z});
    return {screen.x, screen.y};
  }
};

TEST_F(TessmoveWindow, TheBoardIsDrawnAndAMouseDragSlidesTheFigure) {
  Tap({540, 960 - 560});  // the start panel's play control, 560 below the centre
  for (int i = 0; i < 5; ++i) Frame();
  ASSERT_EQ(Flow().GetGameState(), Tessmove::GameState::Playing);
  EXPECT_GT(Shot().DistinctColors(), 8) << "a screenshot in play is not blank";

  // Clear the way: the figure's row holds nothing but the figure.
  const int row = static_cast<int>(Figure().playerIndex.y);
  for (int x = 0; x < Flow().numberOfCollumn; ++x)
    if (GameObject* occupant = Flow().Cell(x, row)->Occupant(); occupant && occupant != &Figure().gameObject()) {
      Flow().Cell(x, row)->SetOccupant(nullptr);
      DestroyImmediate(occupant);
    }
  const Vector2 index = Figure().playerIndex;
  const Vector3 from = Figure().transform().position();
  const Vector2 start = OnScreen(from), end = OnScreen(from + Vector3{-2, 0, 0});
  PostMotion(start);
  PostButton(SDL_MOUSEBUTTONDOWN, start);
  Frame();
  PostMotion({(start.x + end.x) / 2, start.y});
  Frame();
  PostMotion(end);
  Frame();
  PostButton(SDL_MOUSEBUTTONUP, end);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(Figure().playerIndex.y, index.y);
  EXPECT_EQ(Figure().playerIndex.x, 0) << "slid to the board's edge from " << index.x;
}

}  // namespace
