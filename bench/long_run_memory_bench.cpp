// A game left running: the heap in use after the first game hour of "Main" and after
// ten, which must stay within 2 MB of each other. It plays as the play command's
// headless run does (the start-up road from docs/example-save.json, then the
// scripted player collecting, releasing tides and tapping mimics) against the local
// game server, here in process on a scratch folder.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unistd.h>

#include "HeadlessPlayer.h"
#include "MainRun.h"
#include "core/startup/GameScenes.h"
#include "core/state/UserControl.h"
#include "platform/base/AppSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "support/LocalServer.h"

namespace {

constexpr int kFirstHour = 3600;
constexpr int kTenHours = 36000;
constexpr double kAllowedGrowthMB = 2;
// Long enough for the first launch's road (the tables, the sign-in, the download).
constexpr double kRoadSeconds = 60;

const std::filesystem::path kSource = BRINDLEWICK_SOURCE_DIR;

// The bytes malloc has handed out and not had back: from its arenas and, for large
// blocks, straight from mmap.
double HeapInUseMB() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The repository's app settings with the game server's address replaced.
void PointAppAt(const LocalServer& server, const std::filesystem::path& scratch) {
  nlohmann::json settings = nlohmann::json::parse(ReadFile(kSource / "app-settings.json"));
  settings["ServerBaseUrl"] = server.BaseUrl();
  const std::filesystem::path file = scratch / "app-settings.json";
  std::ofstream(file) << settings.dump(2);
  engine::AppSettings::Load(file);
}

// Plays the start-up road from the example save; true when it landed in "Main".
bool StartReturningPlayer() {
  UserControl::SaveInPlaceOfDownload = ReadFile(kSource / "docs" / "example-save.json");
  startup::RegisterGameScenes();
  engine::SceneManager::LoadScene(startup::kStartScene);
  std::ostringstream road;
  return app::PlayStartUpRoad(road, kRoadSeconds) == 0 &&
         engine::SceneManager::GetActiveSceneName() == startup::kMainScene;
}

void BM_LongRun_HeapInUse(benchmark::State& state) {
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("brindlewick-long-run-" + std::to_string(getpid()));
  std::filesystem::create_directories(scratch);
  setenv("GAME_DATA_DIR", (scratch / "data").c_str(), 1);
  double firstHour = 0, tenHours = 0;
  for (auto _ : state) {
    LocalServer server;
    server.now = std::time(nullptr);
    PointAppAt(server, scratch);
    engine::EngineControl::Reset();
    if (!StartReturningPlayer()) {
      state.SkipWithError("the start-up road did not land in Main");
      break;
    }
    PlayMain(kFirstHour);
    firstHour = HeapInUseMB();
    PlayMain(kTenHours - kFirstHour);
    tenHours = HeapInUseMB();
    engine::EngineControl::Reset();
  }
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  state.counters["heap_after_1h_MB"] = firstHour;
  state.counters["heap_after_10h_MB"] = tenHours;
  state.counters["growth_MB"] = tenHours - firstHour;
  if (tenHours - firstHour > kAllowedGrowthMB) {
    static std::string why;  // the benchmark library keeps the pointer
    why = "the heap grew from " + std::to_string(firstHour) + " MB to " + std::to_string(tenHours) +
          " MB, by more than 2 MB";
    state.SkipWithError(why.c_str());
  }
}
BENCHMARK(BM_LongRun_HeapInUse)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
