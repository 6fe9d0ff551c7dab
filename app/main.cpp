// The game executable. It loads the app settings and starts the engine on the login
// scene, in a window where a display exists (until the player closes it, or until a
// screenshot is written), else headless: a few seconds of frames, a report of what
// the table hub built, then "Main" played for some game seconds (MainRun.h). See
// AppOptions.h for the command line.
#include <cstdlib>
#include <exception>
#include <iostream>

#include "AppOptions.h"
#include "MainRun.h"
#include "config/GameConfig.h"
#include "core/startup/GameScenes.h"
#include "platform/base/AppSettings.h"
#include "platform/base/Paths.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/render/Window.h"
#include "platform/render/WindowLoop.h"

#ifndef BRINDLEWICK_APP_SETTINGS
#define BRINDLEWICK_APP_SETTINGS "app-settings.json"
#endif

namespace {

int CountRows(const ConfigTable& table) {
  int rows = 0;
  table.DumpRows([&](const dump::Value&, const dump::Object&) { ++rows; });
  return rows;
}

const char* EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

int RunHeadless(const AppOptions& options) {
  engine::Runner runner(1.0 / 60.0);
  runner.RunFor(3.0);
  if (!GameConfig::Instance) {
    std::cerr << "the table hub was not created\n";
    return 1;
  }
  std::cout << "scene " << engine::SceneManager::GetActiveSceneName() << ", tables built:\n";
  for (const ConfigTable* table : GameConfig::Instance->Tables())
    std::cout << "  " << table->TableName() << ": " << CountRows(*table) << " rows\n";
  std::string error;
  if (!RunMain(options.mainSeconds, options.saveFile, std::cout, error)) {
    std::cerr << "brindlewick: " << error << '\n';
    return 1;
  }
  return 0;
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
  startup::RegisterGameScenes();
  engine::SceneManager::LoadScene(startup::kLoginScene);

  int exitCode = 0;
  std::string why;
  if (!options.headless && PlayInWindow(options, exitCode, why)) return exitCode;
  if (!options.headless) std::cerr << "brindlewick: no window (" << why << "); running headless\n";
  exitCode = RunHeadless(options);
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
