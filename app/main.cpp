// The game executable. It loads the app settings, makes sure a game server answers
// (starting the local one when none does) and starts the engine on the start scene,
// in a window where a display exists (until the player closes it, or until a
// screenshot is written), else headless: it plays the start-up road, and for a new
// player the tutorial after it, to the load of "Main", printing each scene as it
// loads, and then plays "Main" for some game seconds (MainRun.h). See AppOptions.h
// for the command line.
#include <cstdlib>
#include <exception>
#include <iostream>

#include "AppOptions.h"
#include "HeadlessPlayer.h"
#include "LocalServerLauncher.h"
#include "MainRun.h"
#include "core/startup/GameScenes.h"
#include "platform/base/AppSettings.h"
#include "platform/base/Paths.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/render/Window.h"
#include "platform/render/WindowLoop.h"

#ifndef BRINDLEWICK_APP_SETTINGS
#define BRINDLEWICK_APP_SETTINGS "app-settings.json"
#endif

namespace {

// Long enough for a first launch headless (the tables, the server's start and the sign-in).
constexpr double kHeadlessRunSeconds = 60;

const char* EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

// Runs in a window; false, with the reason, when no window opens.
bool PlayInWindow(const AppOptions& options, int& exitCode, std::string& why) {
  engine::render::WindowOptions windowOptions;
  if (const char* font = EnvironmentValue("BRINDLEWICK_FONT")) windowOptions.fontFile = font;
  auto window = engine::render::GameWindow::Open(windowOptions, why);
  if (!window) return false;
  std::string error;
  bool ok = engine::render::RunInWindow(*window, {options.screenshotFile, options.screenshotAfter}, error);
  if (!ok) std::cerr << "brindlewick: " << error << '\n';
  exitCode = ok ? 0 : 1;
  return true;
}

int Run(const AppOptions& options) {
  const char* settings = EnvironmentValue("BRINDLEWICK_APP_SETTINGS");
  engine::AppSettings::Load(settings ? settings : BRINDLEWICK_APP_SETTINGS);
  engine::Paths::SetAppName(engine::AppSettings::GetString("AppName", "brindlewick"));
  std::string error;
  if (!options.saveFile.empty() && !UseSaveFile(options.saveFile, error)) {
    std::cerr << "brindlewick: " << error << '\n';
    return 1;
  }
  app::LocalServerLauncher server;
  startup::RegisterGameScenes();
  engine::SceneManager::LoadScene(startup::kStartScene);

  int exitCode = 0;
  std::string why;
  if (!options.headless && PlayInWindow(options, exitCode, why)) return exitCode;
  if (!options.headless) std::cerr << "brindlewick: no window (" << why << "); running headless\n";
  exitCode = app::PlayStartUpRoad(std::cout, kHeadlessRunSeconds);
  const bool inMain = engine::SceneManager::GetActiveSceneName() == startup::kMainScene &&
                      !engine::Application::State().quitRequested;
  if (exitCode == 0 && inMain && !RunMain(options.mainSeconds, options.saveFile, options.buy, std::cout, error)) {
    std::cerr << "brindlewick: " << error << '\n';
    exitCode = 1;
  }
  if (!options.screenshotFile.empty()) {
    std::cerr << "brindlewick: no screenshot was written: it needs the window\n";
    exitCode = 1;
  }
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  AppOptions options;
  std::string error;
  if (!ParseAppOptions(argc, argv, options, error)) {
    std::cerr << "brindlewick: " << error << '\n' << kAppUsage;
    return 2;
  }
  if (options.help) {
    std::cout << kAppUsage;
    return 0;
  }
  try {
    int exitCode = Run(options);
    engine::EngineControl::Reset();
    return exitCode;
  } catch (const std::exception& e) {
    std::cerr << "brindlewick: " << e.what() << '\n';
    return 1;
  }
}
