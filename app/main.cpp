// The game executable. It runs headless: it loads the app settings, makes sure a
// game server answers (starting the local one when none does), and plays from the
// start scene to the load of "StartGame", printing each scene as it loads.
#include <cstdlib>
#include <exception>
#include <iostream>

#include "HeadlessPlayer.h"
#include "LocalServerLauncher.h"
#include "core/startup/GameScenes.h"
#include "platform/base/AppSettings.h"
#include "platform/base/Paths.h"
#include "platform/engine/Engine.h"

#ifndef BRINDLEWICK_APP_SETTINGS
#define BRINDLEWICK_APP_SETTINGS "app-settings.json"
#endif

namespace {

// Long enough for a first launch (the tables, the server's start and the sign-in).
constexpr double kRunSeconds = 60;

}  // namespace

int main() {
  try {
    const char* settings = std::getenv("BRINDLEWICK_APP_SETTINGS");
    engine::AppSettings::Load(settings && *settings ? settings : BRINDLEWICK_APP_SETTINGS);
    engine::Paths::SetAppName(engine::AppSettings::GetString("AppName", "brindlewick"));

    app::LocalServerLauncher server;
    startup::RegisterGameScenes();
    int result = app::PlayToStartGame(std::cout, kRunSeconds);
    engine::EngineControl::Reset();
    return result;
  } catch (const std::exception& e) {
    std::cerr << "brindlewick: " << e.what() << '\n';
    return 1;
  }
}
