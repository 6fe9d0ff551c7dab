#pragma once
// The app's settings file (JSON object of named values), loaded once at start.
// A missing key answers the caller's default, and so does an int that does not
// fit a long long; a missing, malformed or non-regular file (a FIFO is never
// waited on) is a start-up error with a message naming the file.

#include <filesystem>
#include <string>

namespace engine {

struct AppSettings {
  // Loads the file; throws std::runtime_error naming the file when it cannot.
  static void Load(const std::filesystem::path& file);
  static bool IsLoaded();
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static long long GetInt(const std::string& key, long long fallback = 0);
  static bool Has(const std::string& key);
};

}  // namespace engine
