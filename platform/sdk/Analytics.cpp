#include "platform/sdk/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/base/Paths.h"

namespace engine {

std::filesystem::path Analytics::LogPath() { return Paths::PersistentDataPath() / "analytics.jsonl"; }

bool Analytics::Track(std::string_view name, std::string_view json) {
  nlohmann::ordered_json line;
  line["event"] = name;
  line["properties"] = json;
  const std::filesystem::path path = LogPath();
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::app | std::ios::binary);
  if (!out) return false;
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace engine
