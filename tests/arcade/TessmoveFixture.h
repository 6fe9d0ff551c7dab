#pragma once
// The scene "Games_Tessmove" run as the engine runs it, at the game's 30 frames a
// second. A test lays out a board of its own (a row of text per board row, y from 0
// up: '.' free, 'P' the figure, 'B' a box, 'S' a static box) and plays it with swipes
// of the pointer on the touch plane, as a finger or the mouse makes them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "arcade/tessmove/Boxes.h"
#include "arcade/tessmove/GameManager.h"
#include "arcade/tessmove/GridUnit.h"
#include "arcade/tessmove/PlayerController.h"
#include "arcade/tessmove/PointCubes.h"
#include "arcade/tessmove/TessmoveScene.h"
#include "arcade/tessmove/TessmoveTemplates.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DeviceInput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scenes.h"
#include "platform/ui/Input.h"

class TessmoveTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 30;
  // The touch plane's height (under the board).
  static constexpr float kPlaneY = -0.5f;

  void SetUp() override {
    Tessmove::GameManager::isRestart = false;
    engine::Random::Seed(1);
    engine::SceneManager::Register(Tessmove::kTessmoveScene, [this] {
      Tessmove::BuildTessmoveScene();
      if (customize) customize();
    });
  }

  // Loads the scene and runs its first frame: the board's cells stand, the figure on one.
  void Load() {
    engine::SceneManager::LoadScene(Tessmove::kTessmoveScene);
    runner.Step();  // the load, at the frame's end
    runner.Step();  // the first frame
  }
  // The play control: the run starts at once, on a fresh board with its start boxes,
  // which take their cells in the next frame.
  void Play() {
    ASSERT_TRUE(engine::ui::Input::Click("Canvas/StartPanel/ButtonPlay"));
    runner.Step();
  }

  static Tessmove::GameManager& Flow() { return *Tessmove::GameManager::Instance; }
  static Tessmove::PlayerController& Figure() { return *Flow().playerController.get(); }
  static Tessmove::GridUnit& Cell(int x, int y) { return *Flow().Cell(x, y); }
  static engine::Vector3 Above(int x, int y) {
    return Cell(x, y).transform().position() + engine::Vector3{0, Flow().spacing, 0};
  }

  // Replaces what stands on the board with the layout given (rows from y = 0 up); the
  // boxes take their cells in the frame this runs.
  void Lay(const std::vector<std::string>& rows) {
    for (Tessmove::GridUnit* cell : Flow().Cells()) cell->SetOccupant(nullptr);
    for (engine::GameObject* object : Pieces()) engine::DestroyImmediate(object);
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
      for (int x = 0; x < static_cast<int>(rows[static_cast<std::size_t>(y)].size()); ++x) {
        const char piece = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        if (piece == 'P') {
          Figure().transform().SetPosition(Above(x, y));
          Figure().SetOnGrid();
        } else if (piece == 'B' || piece == 'S') {
          engine::Instantiate(piece == 'B' ? Tessmove::BuildBox : Tessmove::BuildStaticBox, Above(x, y),
                              engine::Quaternion::Identity());
        }
      }
    runner.Step();
  }
  // The board as Lay reads it, from the cells' occupants.
  static std::vector<std::string> Board() {
    std::vector<std::string> rows;
    for (int y = 0; y < Flow().numberOfRow; ++y) {
      std::string row;
      for (int x = 0; x < Flow().numberOfCollumn; ++x) row += Mark(Cell(x, y).Occupant());
      rows.push_back(row);
    }
    return rows;
  }
  static char Mark(const engine::GameObject* occupant) {
    if (!occupant) return '.';
    if (occupant->GetComponent<Tessmove::PlayerController>()) return 'P';
    return Tessmove::IsStaticBox(*occupant) ? 'S' : 'B';
  }

  // Turns place no new box from here on (the templates make nothing).
  static void NoNewBoxes() {
    Flow().boxTemplate = Flow().staticBoxTemplate = [](engine::GameObject*) -> engine::GameObject* { return nullptr; };
  }

  // The boxes, static boxes and cubes of the scene (the breaking copies too).
  static std::vector<engine::GameObject*> Pieces() {
    std::vector<engine::GameObject*> pieces;
    for (engine::GameObject* root : engine::SceneManager::RootObjects())
      if (!root->IsDestroyed() && (root->GetComponent<Tessmove::Box>() || root->GetComponent<Tessmove::StaticBox>() ||
                                   root->GetComponent<Tessmove::PointCube>() || root->GetComponent<Tessmove::MegaPointCube>()))
        pieces.push_back(root);
    return pieces;
  }
  template <class Cube>
  static int CubesOf() {
    int count = 0;
    for (engine::GameObject* piece : Pieces()) count += piece->activeInHierarchy() && piece->GetComponent<Cube>() != nullptr;
    return count;
  }
  // Puts a cube on a cell, at the figure's height.
  static engine::GameObject* CubeAt(const engine::ObjectBuilder& cube, int x, int y) {
    return engine::Instantiate(cube, Above(x, y), engine::Quaternion::Identity());
  }

  // The screen point over a point of the touch plane.
  static engine::Vector2 OnScreen(engine::Vector3 onPlane) {
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint({onPlane.x, kPlaneY, onPlane.z});
    return {screen.x, screen.y};
  }
  // A swipe from the touch-plane point under the figure along the board: press, move
  // half way, move to the end, release, a frame each.
  void Swipe(engine::Vector3 along) {
    const engine::Vector3 from = Figure().transform().position();
    engine::DeviceInput::PressPointer(OnScreen(from));
    runner.Step();
    engine::DeviceInput::MovePointer(OnScreen(from + along * 0.5f));
    runner.Step();
    engine::DeviceInput::MovePointer(OnScreen(from + along));
    runner.Step();
    engine::DeviceInput::ReleasePointer();
    runner.Step();
  }
  // Until the slide and the turn after it are over.
  void Settle() {
    ASSERT_TRUE(runner.RunUntil([] { return !Figure().IsSliding() && !Flow().isChecking; }, 300));
  }
  static int PlaysOf(const std::string& clip) {
    int count = 0;
    for (const auto& play : engine::AudioLog::Plays()) count += play.clip == "Games/Tessmove/Sounds/" + clip;
    return count;
  }

  engine::Runner runner{kFrame};
  // Runs inside the scene's build, after the scene's own objects are made.
  std::function<void()> customize;
};
