/*
 * Works out the data folder afresh on each call, so a change to the environment or the app name
 * shows in the next path asked for, not in those already handed out.
 */
#include "platform/base/Paths.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {

namespace {
std::string& AppName() {
  static std::string name = "app";
  return name;
}

// One folder name: it cannot lead out of the data home or name it.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}
}  // namespace

void Paths::SetAppName(std::string name) {
  if (!IsPlainName(name))
    throw std::invalid_argument("the app name \"" + name + "\" is not a plain folder name");
  AppName() = std::move(name);
}

std::filesystem::path Paths::PersistentDataPath() {
  // A variable that is set but empty counts as unset. This folder is taken as it is, without the
  // app name.
  if (const char* dir = std::getenv("GAME_DATA_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / AppName();
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / AppName();
}

}  // namespace engine
