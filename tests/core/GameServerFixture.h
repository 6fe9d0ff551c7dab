#pragma once
// The app's settings pointed at a local game server started in-process, with fresh
// stored settings and a fresh store stand-in. The settings are the repository's
// app-settings.json with some values replaced, written to a scratch file: the
// client reads them as the app reads its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/base/AppSettings.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/StoreSdk.h"
#include "support/LocalServer.h"

inline std::filesystem::path RepositoryAppSettings() {
  return std::filesystem::path(BRINDLEWICK_SOURCE_DIR) / "app-settings.json";
}

inline void LoadAppSettingsWith(const nlohmann::json& replaced) {
  std::ifstream in(RepositoryAppSettings());
  nlohmann::json settings = nlohmann::json::parse(in);
  settings.update(replaced);
  const auto file =
      std::filesystem::temp_directory_path() / ("brindlewick-app-settings-" + std::to_string(getpid()) + ".json");
  std::ofstream(file) << settings.dump(2);
  engine::AppSettings::Load(file);
  std::filesystem::remove(file);
}

inline void PointAppAt(const LocalServer& server) { LoadAppSettingsWith({{"ServerBaseUrl", server.BaseUrl()}}); }

class GameServerTest : public testing::Test {
 protected:
  void SetUp() override {
    PointAppAt(server);
    engine::PlayerPrefs::DeleteAll();
    engine::StoreScript::Reset();
  }
  void TearDown() override { engine::AppSettings::Load(RepositoryAppSettings()); }

  LocalServer server;
};
