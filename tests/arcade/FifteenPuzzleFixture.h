#pragma once
// The scene "Games_FifteenPuzlze" loaded and dealt, with the board, its tiles and the
// interface at hand, taps on tiles through the device pointer and the main camera,
// and layouts set by moving the gap from home.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arcade/fifteen/FifteenPuzlzeScene.h"
#include "arcade/fifteen/GameManager.h"
#include "arcade/fifteen/GameUI.h"
#include "arcade/fifteen/Grid.h"
#include "arcade/fifteen/Tile.h"
#include "core/startup/GameScenes.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DeviceInput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderers.h"
#include "platform/engine/Scenes.h"
#include "platform/prefs/PlayerPrefs.h"

namespace fifteen {

inline Grid& Board() { return *engine::GameObject::Find("Board")->GetComponent<Grid>(); }
inline Tile& TileNo(int t) { return *Board().tiles.at(t); }
inline GameManager& Manager() { return *GameManager::Instance; }
inline GameUI& Ui() { return *engine::GameObject::Find("GameUI")->GetComponent<GameUI>(); }
inline std::string ClockShown() { return Ui().timingText->text; }

// The layout reached from home by moving the gap into each cell in turn (each one
// beside the gap before it).
inline Grid::Cells FromHome(const std::vector<int>& gapPath) {
  Grid::Cells indexes;
  for (int i = 0; i < Constants::CELLS; ++i) indexes[i] = i;
  for (int cell : gapPath) {
    for (int t = 0; t < Constants::EMPTY; ++t)
      if (indexes[t] == cell) indexes[t] = indexes[Constants::EMPTY];
    indexes[Constants::EMPTY] = cell;
  }
  return indexes;
}

// Puts the tiles of the board at once where the layout says.
inline void SetLayout(const Grid::Cells& indexes) {
  Grid& board = Board();
  board.indexes = indexes;
  board.UpdateInverIndexes();
  for (int t = 0; t < Constants::EMPTY; ++t) {
    TileNo(t).index = indexes[t];
    TileNo(t).transform().SetPosition(board.posistions.at(indexes[t])->transform().position());
  }
  board.UpdateStatus();
}

// Whether every tile stands on the anchor of its cell, and indexes is a layout.
inline testing::AssertionResult BoardIsWhole() {
  Grid& board = Board();
  std::vector<bool> seen(Constants::CELLS, false);
  for (int t = 0; t < Constants::CELLS; ++t) {
    const int cell = board.indexes[t];
    if (cell < 0 || cell >= Constants::CELLS || seen[cell])
      return testing::AssertionFailure() << "cell " << cell << " of " << t << " is no layout's";
    seen[cell] = true;
    if (board.invertIndexes[cell] != t) return testing::AssertionFailure() << "invertIndexes of cell " << cell;
    if (t == Constants::EMPTY) continue;
    const engine::Vector3 at = TileNo(t).transform().position();
    const engine::Vector3 anchor = board.posistions[cell]->transform().position();
    if (TileNo(t).index != cell || std::abs(at.x - anchor.x) > 1e-4f || std::abs(at.y - anchor.y) > 1e-4f)
      return testing::AssertionFailure() << "tile " << t << " stands off cell " << cell;
  }
  return testing::AssertionSuccess();
}

// The clips the scene's sound source started, by name.
inline std::vector<std::string> SoundsPlayed() {
  std::vector<std::string> clips;
  for (const engine::AudioPlay& play : engine::AudioLog::Plays())
    if (play.object == "SoundManager") clips.push_back(play.clip.substr(play.clip.rfind('/') + 1));
  return clips;
}

class FifteenPuzzleTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::DeleteAll();
    LoadPuzzle();
  }

  // Loads the scene and runs until the deal has ended.
  void LoadPuzzle() {
    startup::RegisterGameScenes();
    engine::SceneManager::LoadScene(kFifteenPuzlzeScene);
    runner.Step();
    runner.RunFor(Grid::kDealSeconds + 0.1);
    engine::AudioLog::Clear();
  }

  // A press and release of the pointer on the object, and the frame that sees the
  // press (the release is seen in the next one).
  void TapOn(const engine::GameObject& object) {
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(object.transform().position());
    engine::DeviceInput::PressPointer({screen.x, screen.y});
    engine::DeviceInput::ReleasePointer();
    runner.Step();
  }
  void TapTile(int t) { TapOn(TileNo(t).gameObject()); }
  // Taps the tile and lets its slide end.
  void SlideTile(int t) {
    TapTile(t);
    runner.RunFor(Tile::kSlideSeconds + 0.05);
  }

  engine::Runner runner;
};

}  // namespace fifteen
