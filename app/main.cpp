// The game executable. Today it runs headless: it loads the app settings, starts
// the engine on the login scene, runs a few seconds of frames and reports what
// the table hub built.
#include <cstdlib>
#include <exception>
#include <iostream>

#include "config/GameConfig.h"
#include "core/startup/GameScenes.h"
#include "platform/base/AppSettings.h"
#include "platform/base/Paths.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"

#ifndef BRINDLEWICK_APP_SETTINGS
#define BRINDLEWICK_APP_SETTINGS "app-settings.json"
#endif

namespace {

int CountRows(const ConfigTable& table) {
  int rows = 0;
  table.DumpRows([&](const dump::Value&, const dump::Object&) { ++rows; });
  return rows;
}

}  // namespace

int main() {
  try {
    const char* settings = std::getenv("BRINDLEWICK_APP_SETTINGS");
    engine::AppSettings::Load(settings && *settings ? settings : BRINDLEWICK_APP_SETTINGS);
    engine::Paths::SetAppName(engine::AppSettings::GetString("AppName", "brindlewick"));

    startup::RegisterGameScenes();
    engine::SceneManager::LoadScene(startup::kLoginScene);
    engine::Runner runner(1.0 / 60.0);
    runner.RunFor(3.0);

    if (!GameConfig::Instance) {
      std::cerr << "the table hub was not created\n";
      return 1;
    }
    std::cout << "scene " << engine::SceneManager::GetActiveSceneName() << ", tables built:\n";
    for (const ConfigTable* table : GameConfig::Instance->Tables())
      std::cout << "  " << table->TableName() << ": " << CountRows(*table) << " rows\n";
    engine::EngineControl::Reset();
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "brindlewick: " << e.what() << '\n';
    return 1;
  }
}
