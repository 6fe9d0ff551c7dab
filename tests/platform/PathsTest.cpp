/*
 * Checks that the data path is the data home plus the app name, and that a name is accepted only
 * if it is one plain folder name.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/base/Paths.h"

using engine::Paths;

namespace {

// Derives the data folder from the app name: no data folder override, a fixed data home.
class PathsTest : public testing::Test {
 protected:
  void SetUp() override {
    savedDataDir = std::getenv("GAME_DATA_DIR");
    unsetenv("GAME_DATA_DIR");
    setenv("XDG_DATA_HOME", "/home/player/.local/share", 1);
  }
  void TearDown() override {
    setenv("GAME_DATA_DIR", savedDataDir.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    // The app name is shared by the whole process and would otherwise stay set for later tests.
    Paths::SetAppName("app");
  }
  std::string savedDataDir;
};

}  // namespace

TEST_F(PathsTest, AppNameIsOnePlainFolderName) {
  Paths::SetAppName("brindlewick");
  EXPECT_EQ(Paths::PersistentDataPath(), "/home/player/.local/share/brindlewick");
  // The last name is given its length of 9; without it the string would stop at the null and be
  // the acceptable name "game".
  for (const std::string& name : {std::string(""), std::string("."), std::string(".."), std::string("/"),
                                  std::string("/etc"), std::string("../up"), std::string("a/b"),
                                  std::string("game\0/etc", 9)}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(Paths::SetAppName(name), std::invalid_argument);
    EXPECT_EQ(Paths::PersistentDataPath(), "/home/player/.local/share/brindlewick") << "the name in use stays";
  }
}
