// TwinBalls in the window: the course is drawn through the main camera, a click of the
// mouse anywhere pushes the pair, and a death's screenshot holds what the camera saw.
#include <gtest/gtest.h>

#include <set>

#include "WindowFixture.h"
#include "arcade/twinballs/GameManager.h"
#include "arcade/twinballs/PlayerController.h"
#include "arcade/twinballs/TemplateComponents.h"
#include "arcade/twinballs/TwinBallsScene.h"
#include "core/startup/GameScenes.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Textures.h"
#include "platform/engine/Scenes.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;
using namespace rendertest;

namespace {

class TwinBallsWindow : public InWindow {
 protected:
  void SetUp() override {
    InWindow::SetUp();
    // GTEST_SKIP and FAIL in the base SetUp return from that method alone, so without this check
    // the frames below would run on a null window.
    if (IsSkipped() || HasFatalFailure()) return;
    // A static flag outlives a test, so it is cleared before the scene loads.
    Gyrolet::GameManager::isRestart = false;
    startup::RegisterGameScenes();
    SceneManager::LoadScene(Gyrolet::kTwinBallsScene);
    for (int i = 0; i < 5; ++i) Frame();
  }
  static Gyrolet::PlayerController* Pair() { return Gyrolet::GameManager::Instance->playerController.get(); }
};

TEST_F(TwinBallsWindow, TheCourseIsDrawnAndAClickAnywherePushesThePair) {
  // Screen y runs up from the bottom edge, so the sum gives 640, under the centre at 960.
  Tap({540, 1920 - 320 - 960});  // the start panel's play control, 320 below the centre
  for (int i = 0; i < 10; ++i) Frame();
  ASSERT_EQ(Gyrolet::GameManager::Instance->GetGameState(), Gyrolet::GameState::Playing);
  EXPECT_GT(Shot().DistinctColors(), 8) << "a screenshot in play is not blank";

  ASSERT_NE(Pair(), nullptr);
  // The count taken before the tap is where the scan below starts, so a jump sound logged earlier
  // can't satisfy the test.
  const std::size_t sounds = AudioLog::Plays().size();
  Tap({800, 1500});  // on the open course
  Frame();
  Frame();
  EXPECT_GT(Pair()->body->velocity().y, 0) << "pushed up";
  bool jumped = false;
  for (std::size_t i = sounds; i < AudioLog::Plays().size(); ++i) jumped |= AudioLog::Plays()[i].clip == "Sounds/TwinBalls/jump";
  EXPECT_TRUE(jumped);
}

TEST_F(TwinBallsWindow, ADeathsScreenshotHoldsWhatTheMainCameraSaw) {
  Tap({540, 1920 - 320 - 960});
  Frame();
  Frame();
  Gyrolet::ScreenshotSharer* sharer = Gyrolet::ScreenshotSharer::GetInstance();
  ASSERT_NE(sharer, nullptr);
  ASSERT_NE(Pair(), nullptr);
  Pair()->Die();
  for (int i = 0; i < 6; ++i) Frame();
  ASSERT_NE(sharer->CapturedScreenshot, nullptr);
  const Texture2D& shot = *sharer->CapturedScreenshot;
  std::set<std::uint32_t> colours;
  const auto& pixels = shot.GetRawTextureData();
  // Three bytes make a pixel, so a step of 3 * 97 = 291 bytes takes every 97th pixel and stays on
  // its first channel, while i + 2 keeps the reads inside the data. The bytes pack into one key:
  // 255, 128, 0 gives 0xFF8000.
  for (std::size_t i = 0; i + 2 < pixels.size(); i += 3 * 97)
    colours.insert(static_cast<std::uint32_t>(pixels[i]) << 16 | static_cast<std::uint32_t>(pixels[i + 1]) << 8 |
                   pixels[i + 2]);
  EXPECT_GT(colours.size(), 3u) << "the course's outlines over the sky";
  // After the capture the main camera must have no target texture left set.
  EXPECT_EQ(Camera::main()->targetTexture, nullptr);
}

}  // namespace
