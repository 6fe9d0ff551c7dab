/*
 * Checks that the game's log lines reach the engine log until the config hub is created and stop
 * afterwards, while the engine's own lines continue.
 */
#include <gtest/gtest.h>

#include "core/PlayerStateFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scenes.h"
#include "toolkit/OutLog.h"

namespace {

const std::vector<std::string>& Logged() { return engine::Application::State().log; }

TEST(OutLog, EveryLevelFallsSilentOnceTheHubSwitchesLoggingOff) {
  OutLog::Log("trace");
  OutLog::LogWarning("odd");
  OutLog::LogError("broken");
  EXPECT_EQ(Logged(), (std::vector<std::string>{"trace", "Warning: odd", "error: broken"}));

  CreateGameConfig();
  // Counted after the hub is created, so lines written while it wakes do not matter.
  const std::size_t before = Logged().size();
  OutLog::Log("trace");
  OutLog::LogWarning("odd");
  OutLog::LogError("broken");
  EXPECT_EQ(Logged().size(), before) << "no line of the game after the hub woke";

  engine::SceneManager::LoadScene("NoSuchScene");
  EXPECT_EQ(Logged().size(), before + 1) << "the engine still reports its own refusals";
}

}  // namespace
