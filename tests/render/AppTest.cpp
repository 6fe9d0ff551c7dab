// The game executable's window and headless switch, run as the player runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "WindowFixture.h"
#include "platform/render/FrameImage.h"
#include "support/AppSandbox.h"

namespace {

struct AppRun {
  int exitCode = -1;
  std::string output;  // standard output and error
};

// Runs the game on a machine of its own (its settings on a free port, its data
// folder), after environment (variables, or env with its options).
AppRun RunApp(const AppSandbox& sandbox, const std::string& arguments, const std::string& environment = {}) {
  std::string command =
      environment + " " + sandbox.Environment() + " '" BRINDLEWICK_APP_BINARY "' " + arguments + " 2>&1";
  AppRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::filesystem::path ScratchFile(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("brindlewick-" + std::to_string(getpid()) + "-" + name);
}

}  // namespace

TEST(App, TheScreenshotOptionWritesAPngOfTheWindowAndExits) {
  AppSandbox sandbox("app");
  if (!rendertest::HasDisplay()) {
    if (std::getenv("BRINDLEWICK_REQUIRE_DISPLAY")) FAIL() << "no display: the render tests run under Xvfb";
    GTEST_SKIP() << "no display (the test command runs these under Xvfb)";
  }
  auto file = ScratchFile("shot.png");
  AppRun run = RunApp(sandbox, "--screenshot '" + file.string() + "' --after 0.5");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  engine::render::FrameImage shot;
  std::string error;
  ASSERT_TRUE(engine::render::FrameImage::LoadPng(file.string(), shot, error)) << error;
  std::filesystem::remove(file);
  EXPECT_EQ(shot.width, 540);
  EXPECT_EQ(shot.height, 960);
}

TEST(App, WithoutADisplayOrWithTheFlagItRunsHeadlessAndSaysSo) {
  AppSandbox sandbox("app");
  AppRun noDisplay = RunApp(sandbox, "", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_EQ(noDisplay.exitCode, 0) << noDisplay.output;
  EXPECT_NE(noDisplay.output.find("no window (no display"), std::string::npos) << noDisplay.output;
  EXPECT_NE(noDisplay.output.find("scene: StartGame"), std::string::npos) << noDisplay.output;

  AppRun headless = RunApp(sandbox, "--headless");
  EXPECT_EQ(headless.exitCode, 0) << headless.output;
  EXPECT_EQ(headless.output.find("no window"), std::string::npos) << headless.output;
  EXPECT_NE(headless.output.find("scene: StartGame"), std::string::npos) << headless.output;
  // Where the start-up road lands in "Main" (a save with a novice task), it plays
  // Main for the game seconds given.
  const std::filesystem::path save = sandbox.folder() / "save.json";
  std::ofstream(save) << R"({"TaskDatas":[{"Key":1,"Value":{"Value":0,"State":"N","ID":1}}]})";
  AppRun longer = RunApp(sandbox, "--headless --seconds 30 --save '" + save.string() + "'");
  EXPECT_EQ(longer.exitCode, 0) << longer.output;
  EXPECT_NE(longer.output.find("scene: Main\nMain ran 30 game seconds from "), std::string::npos) << longer.output;
  for (const char* figure : {"gold ", "player level ", "kills ", "tides "})
    EXPECT_NE(longer.output.find(figure), std::string::npos) << figure << longer.output;
  AppRun unreadable = RunApp(sandbox, "--headless --save /nonexistent/save.json");
  EXPECT_EQ(unreadable.exitCode, 1);
  EXPECT_NE(unreadable.output.find("the save /nonexistent/save.json cannot be read"), std::string::npos)
      << unreadable.output;
  EXPECT_EQ(unreadable.output.find("scene: "), std::string::npos) << "refused before the road" << unreadable.output;

  // Without the font there is no window either, whatever the display.
  AppRun noFont = RunApp(sandbox, "", "BRINDLEWICK_FONT=/nonexistent/font.ttc");
  EXPECT_EQ(noFont.exitCode, 0) << noFont.output;
  EXPECT_NE(noFont.output.find("no window (the font file /nonexistent/font.ttc cannot be read)"), std::string::npos)
      << noFont.output;

  // A screenshot cannot be had without the window: a clear message and a failure.
  AppRun screenshot = RunApp(sandbox, "--screenshot '" + ScratchFile("none.png").string() + "'",
                          "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_EQ(screenshot.exitCode, 1);
  EXPECT_NE(screenshot.output.find("no screenshot was written"), std::string::npos) << screenshot.output;
}

// The example save of the README: a returning player that lands in "Main", headless and,
// once the headless run has signed the player in, in the window, which plays the save
// given rather than the server's copy: a save without a novice task shows the tutorial
// there, a screen far from the returning player's.
TEST(App, TheExampleSavePlaysHeadlessAndInTheWindow) {
  AppSandbox sandbox("app");
  const std::string save = std::string(BRINDLEWICK_SOURCE_DIR) + "/docs/example-save.json";
  AppRun headless = RunApp(sandbox, "--headless --seconds 5 --save '" + save + "'");
  EXPECT_EQ(headless.exitCode, 0) << headless.output;
  EXPECT_NE(headless.output.find("scene: Main\nMain ran 5 game seconds from " + save), std::string::npos)
      << headless.output;
  if (!rendertest::HasDisplay()) {
    if (std::getenv("BRINDLEWICK_REQUIRE_DISPLAY")) FAIL() << "no display: the render tests run under Xvfb";
    GTEST_SKIP() << "no display (the test command runs these under Xvfb)";
  }
  const std::filesystem::path newGame = sandbox.folder() / "no-task.json";
  std::ofstream(newGame) << "{}";
  auto windowShot = [&](const std::string& saveFile) {
    auto file = ScratchFile("window.png");
    AppRun window = RunApp(sandbox, "--save '" + saveFile + "' --screenshot '" + file.string() + "' --after 8");
    EXPECT_EQ(window.exitCode, 0) << window.output;
    engine::render::FrameImage shot;
    std::string error;
    EXPECT_TRUE(engine::render::FrameImage::LoadPng(file.string(), shot, error)) << error;
    std::filesystem::remove(file);
    return shot;
  };
  const engine::render::FrameImage returning = windowShot(save), tutorial = windowShot(newGame.string());
  ASSERT_FALSE(returning.empty() || tutorial.empty());
  EXPECT_GT(returning.DistinctColors(), 20) << "the returning player's screen";
  int differing = 0;
  for (int y = 0; y < returning.height; ++y)
    for (int x = 0; x < returning.width; ++x) differing += returning.At(x, y) == tutorial.At(x, y) ? 0 : 1;
  EXPECT_GT(differing, returning.width * returning.height / 4) << "each window plays the save it was given";
}

TEST(App, ArgumentsItDoesNotTakeAreRefusedWithTheUsage) {
  AppSandbox sandbox("app");
  for (const char* arguments : {"--after 2", "--screenshot", "--screenshot x.png --after soon",
                                "--screenshot x.png --after -1", "--headless --screenshot x.png", "--fullscreen",
                                "--seconds", "--seconds soon", "--seconds -5", "--seconds 2.5"}) {
    AppRun run = RunApp(sandbox, arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments;
    EXPECT_NE(run.output.find("usage: brindlewick"), std::string::npos) << arguments << ": " << run.output;
  }
}
