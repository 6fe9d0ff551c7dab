#pragma once
// Stored settings: int and string values by key, kept in one JSON file in the
// persistent data folder. Every change is written at once, atomically (temporary
// file, flush, rename). A missing file reads as empty; an unreadable one reads as
// empty too and is kept aside (".unreadable") before the first write replaces it.

#include <string>

namespace engine {

struct PlayerPrefs {
  static int GetInt(const std::string& key, int fallback = 0);
  static void SetInt(const std::string& key, int value);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the current values (every change is already written; kept for callers
  // that save explicitly).
  static void Save();
  // Forgets the values in memory; the next access reads the file again.
  static void Reload();
};

}  // namespace engine
