#include "platform/base/Paths.h"

#include <cstdlib>

namespace engine {

namespace {
std::string& AppName() {
  static std::string name = "app";
  return name;
}
}  // namespace

void Paths::SetAppName(std::string name) { AppName() = std::move(name); }

std::filesystem::path Paths::PersistentDataPath() {
  if (const char* dir = std::getenv("GAME_DATA_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / AppName();
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / AppName();
}

}  // namespace engine
