#pragma once
// Files under tests/core/fixtures and the test copy of the app settings, which
// holds the cipher key and IV the save's file form uses.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/base/AppSettings.h"

inline std::filesystem::path FixturePath(const std::string& name) {
  return std::filesystem::path(BRINDLEWICK_SOURCE_DIR) / "tests" / "core" / "fixtures" / name;
}

inline std::string FileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << "missing file " << path;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

inline std::string FixtureText(const std::string& name) { return FileText(FixturePath(name)); }

inline void LoadTestAppSettings() { engine::AppSettings::Load(FixturePath("app-settings.json")); }
