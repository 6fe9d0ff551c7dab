#pragma once
// The scene "Games_TwinBalls" run as the engine runs it, at the game's 30 frames a
// second. A test may change the scene's objects before they wake (Customize), for its
// own templates, and plays with taps on the screen and clicks on the controls.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "arcade/twinballs/CharacterManager.h"
#include "arcade/twinballs/CoinManager.h"
#include "arcade/twinballs/GameManager.h"
#include "arcade/twinballs/ObstacleManager.h"
#include "arcade/twinballs/PlayerController.h"
#include "arcade/twinballs/ScoreManager.h"
#include "arcade/twinballs/SoundManager.h"
#include "arcade/twinballs/TwinBallsScene.h"
#include "arcade/twinballs/UIManager.h"
#include "platform/engine/Audio.h"
#include "platform/engine/DeviceInput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scenes.h"
#include "platform/ui/Input.h"

class TwinBallsTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 30;

  void SetUp() override {
    Gyrolet::GameManager::isRestart = false;
    engine::Random::Seed(1);
    engine::SceneManager::Register(Gyrolet::kTwinBallsScene, [this] {
      Gyrolet::BuildTwinBallsScene();
      if (customize) customize();
    });
  }

  // Loads the scene and runs its first frame; the pair stands at the frame's end.
  void Load() {
    engine::SceneManager::LoadScene(Gyrolet::kTwinBallsScene);
    runner.Step();  // the load, at the frame's end
    runner.Step();  // the first frame
  }
  // The play control, then the frame at whose end the run starts.
  void Play() {
    ASSERT_TRUE(engine::ui::Input::Click("Canvas/StartPanel/ButtonPlay"));
    runner.Step();
  }
  // A tap anywhere, seen in the next frame.
  void Tap() {
    engine::DeviceInput::PressPointer({540, 300});
    engine::DeviceInput::ReleasePointer();
  }

  static Gyrolet::GameManager& Flow() { return *Gyrolet::GameManager::Instance; }
  static Gyrolet::PlayerController* Pair() { return Flow().playerController.get(); }
  static float PairY() { return Pair()->transform().position().y; }
  static Gyrolet::ScoreManager& Score() { return *Gyrolet::ScoreManager::Instance; }
  static int PlaysOf(const std::string& clip) {
    int count = 0;
    for (const auto& play : engine::AudioLog::Plays())
      if (play.clip == "Sounds/TwinBalls/" + clip) ++count;
    return count;
  }

  engine::Runner runner{kFrame};
  // Runs inside the scene's build, after the scene's own objects are made.
  std::function<void()> customize;
};
