#pragma once
// Where the app keeps its files: the persistent data folder is $GAME_DATA_DIR when
// set (tests point it at a scratch folder), else $XDG_DATA_HOME/<app name>, else
// ~/.local/share/<app name>.

#include <filesystem>
#include <string>

namespace engine {

struct Paths {
  // The name must be one plain folder name (not empty, ".", "..", and without "/"
  // or NUL); any other throws std::invalid_argument and the name in use stays.
  static void SetAppName(std::string name);
  static std::filesystem::path PersistentDataPath();
};

}  // namespace engine
