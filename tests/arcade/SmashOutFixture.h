#pragma once
// The scene "Games_SmashOut" at 30 frames a second, its controllers at hand, and the
// player's pointer: presses on the left or right half of the screen (high up, clear
// of every button), and taps on buttons as a finger gives them (the press seen by the
// game, then the button's click with the release).

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "arcade/smashout/AudioManager.h"
#include "arcade/smashout/GameManager4.h"
#include "arcade/smashout/ScoreManager.h"
#include "arcade/smashout/SmashOutScene.h"
#include "arcade/smashout/UIManager4.h"
#include "core/startup/GameScenes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DeviceInput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Renderers.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// Test output names the state.
inline void PrintTo(GameState4 state, std::ostream* out) { *out << engine::EnumToName(state); }

namespace smashout {

inline constexpr double kFrame = 1.0 / 30;
// Screen points of presses on the two halves, above the menu's and the panel's buttons.
inline constexpr float kLeftX = 150, kRightX = 930, kPressY = 1400;

inline GameManager4& Game() { return *GameManager4::Instance; }
inline UIManager4& Ui() { return *Game().uIManager; }
inline ScoreManager& Score() { return *ScoreManager::Instance; }
inline GameState4 State() { return Ui().GetGameState4(); }
inline std::string Label(const engine::Handle<engine::ui::Text>& text) { return text ? text->text : "(none)"; }

// The clips the scene's source of that name started, by name.
inline std::vector<std::string> Played(const std::string& source) {
  std::vector<std::string> clips;
  for (const engine::AudioPlay& play : engine::AudioLog::Plays())
    if (play.object == source) clips.push_back(play.clip.substr(play.clip.rfind('/') + 1));
  return clips;
}
inline std::vector<std::string> Effects() { return Played("EfxSource"); }

// The centre of column i of the current row, and where the disc stands.
inline float ColumnX(int i) { return Game().bottomSmashers.at(i)->transform().position().x; }
inline engine::Vector3 DiscAt() { return Game().player->transform().position(); }

// The screen centre of the UI object at path.
inline engine::Vector2 ScreenCentre(const std::string& path) {
  engine::GameObject* object = engine::GameObject::Find(path);
  EXPECT_NE(object, nullptr) << path;
  if (!object) return {};
  const engine::ui::Rect world = engine::ui::GetRectTransform(object)->worldRect();
  const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(
      {world.center().x, world.center().y, object->transform().position().z});
  return {at.x, at.y};
}

// The player at the scene, in frames of the game's 30 a second.
class SmashOutPlayer {
 public:
  // Loads the scene; its first frame builds the first row.
  void LoadSmashOut() {
    startup::RegisterGameScenes();
    engine::SceneManager::LoadScene(kSmashOutScene);
    runner.Step();
    runner.Step();
  }

  bool RunUntilState(GameState4 state, int frames = 600) {
    return runner.RunUntil([state] { return State() == state; }, frames);
  }
  // The first row risen, waiting in MENU with the disc placed.
  void UntilTheRowWaits() {
    ASSERT_TRUE(runner.RunUntil([] { return State() == GameState4::MENU && Game().position; }, 600));
  }

  // A press of the pointer, seen in the next frame; the release, seen in the one after.
  void Press(float x) {
    engine::DeviceInput::PressPointer({x, kPressY});
    runner.Step();
  }
  void Release() {
    engine::DeviceInput::ReleasePointer();
    runner.Step();
  }
  void Tap(float x) {
    Press(x);
    Release();
  }
  // A finger on the button at path: the game sees the press, the release clicks it.
  void TapButton(const std::string& path) {
    const engine::Vector2 at = ScreenCentre(path);
    engine::DeviceInput::PressPointer(at);
    runner.Step();
    ASSERT_TRUE(engine::ui::Input::Click(path)) << path;
    engine::DeviceInput::ReleasePointer();
    runner.Step();
  }
  // From the waiting row: the press that starts play (and moves the disc toward its half).
  void StartWith(float x) {
    Tap(x);
    ASSERT_EQ(State(), GameState4::PLAYING);
  }
  // Moves the disc onto the column with taps on the right half or the left half.
  void Steer(int column) {
    for (int taps = 0; Game().currentPosition != column && taps < 20; ++taps)
      Tap(Game().currentPosition < column ? kRightX : kLeftX);
  }
  // From PLAYING: the drop, and the frames until it has ended one way or the other.
  void Drop() {
    ASSERT_TRUE(runner.RunUntil([] { return State() == GameState4::CREATINGSCENE || State() == GameState4::GAMEOVER; },
                                600));
  }
  // A row played from the moment it waits in PLAYING: onto the column, then the drop.
  void PlayRowOn(int column) {
    Steer(column);
    Drop();
  }

  engine::Runner runner{kFrame};
};

class SmashOutTest : public testing::Test, public SmashOutPlayer {};

}  // namespace smashout
