#pragma once
// What the benchmarks of "Main" play: a new game or the late-game save (the test
// fixture late-game-save.json, read and completed as a download is), and "Main" as
// the start-up road leaves it for the save.

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "config/GameConfig.h"
#include "core/FeelControl.h"
#include "core/startup/GameScenes.h"
#include "core/state/ToolsJson.h"
#include "core/state/UserControl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"

namespace bench {

inline std::unique_ptr<SavedData> NewGame() {
  auto save = std::make_unique<SavedData>();
  save->Init();
  save->CheckData();
  return save;
}

inline std::unique_ptr<SavedData> LateGame() {
  std::ifstream file(std::string(BRINDLEWICK_SOURCE_DIR) + "/tests/core/fixtures/late-game-save.json");
  std::ostringstream text;
  text << file.rdbuf();
  auto save = std::make_unique<SavedData>();
  if (!engine::json::FromJson(text.str(), *save)) throw std::runtime_error("the late-game fixture did not read");
  save->CheckData();
  return save;
}

using SaveMaker = std::unique_ptr<SavedData> (*)();

// "Main" as the start-up road leaves it for the save, without a game server (the
// player state's time request is dropped), played the frames given so that the
// field walks and the first monsters stand.
class MainScene {
 public:
  MainScene(SaveMaker makeSave, int warmUpFrames) {
    engine::EngineControl::Reset();
    engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
    FeelControl::Create();
    auto* user = engine::GameObject::Create("UserControl")->AddComponent<UserControl>();
    user->StopAllCoroutines();
    engine::DontDestroyOnLoad(&user->gameObject());
    user->SData = makeSave();
    user->InitEffectDataValue();
    user->CreateSmallGameManager();
    user->Calc();
    startup::RegisterGameScenes();
    engine::SceneManager::LoadScene(startup::kMainScene);
    runner.Frames(warmUpFrames);
  }
  ~MainScene() { engine::EngineControl::Reset(); }
  MainScene(const MainScene&) = delete;
  MainScene& operator=(const MainScene&) = delete;

  engine::Runner runner;
};

}  // namespace bench
