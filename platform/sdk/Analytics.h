#pragma once
// The store SDK's analytics sink, stood in by a JSON-lines log in the persistent
// data folder: every event is one line {"event": name, "properties": json text}.
// The properties stay the exact text the caller sent. Each event goes to the end of
// the log in one write, so events of several processes never mix; after a line
// that was cut off the next event starts a line of its own. Only a regular file is
// written to.

#include <filesystem>
#include <string_view>

namespace engine {

struct Analytics {
  // Appends one event; false when the log cannot be written (the caller goes on).
  static bool Track(std::string_view name, std::string_view json);
  static std::filesystem::path LogPath();
};

}  // namespace engine
