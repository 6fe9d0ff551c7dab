// Test entry point shared by every test program: each test starts from a reset
// engine with the engine's recorders on, and stored settings go to a scratch folder
// of this run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Recording.h"

namespace {

class EngineResetListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { engine::EngineControl::Reset(); }
  void OnTestEnd(const testing::TestInfo&) override { engine::EngineControl::Reset(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The tests read what the engine records.
  engine::Recording::SetOn(true);
  auto scratch = std::filesystem::temp_directory_path() / ("brindlewick-tests-" + std::to_string(getpid()));
  std::filesystem::create_directories(scratch);
  setenv("GAME_DATA_DIR", scratch.c_str(), 1);
  testing::UnitTest::GetInstance()->listeners().Append(new EngineResetListener);
  int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  return result;
}
