#pragma once
// The saves the benchmarks play: a new game, and the late-game save (the test
// fixture late-game-save.json, read and completed as a download is).

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/state/ToolsJson.h"
#include "core/state/UserControl.h"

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

}  // namespace bench
