#pragma once
// Stored settings: int and string values by key, kept in one JSON file in the
// persistent data folder. Every change is written at once, atomically (a temporary
// file of its own, flush, rename), under a lock on the data folder: the writer
// reads the file again and puts its changes on top, so changes of other processes
// stay. A missing file reads as empty. A file that does not parse (or is not a
// regular file, or is nested deeper than any of ours) reads as empty too and is
// kept aside as ".unreadable" (".unreadable.2", ...) before the first write
// replaces it. A file that cannot be opened or read now is left as it is: the
// changes wait in memory, and the file is read again at the next access. Keys and
// texts that are not UTF-8 are refused with an error. Nothing here throws.

#include <string>

namespace engine {

struct PlayerPrefs {
  // How many unreadable files are kept aside at most; past that nothing is written.
  static constexpr int maxFilesSetAside = 100;
  // The default unless the key holds an integer within the int range.
  static int GetInt(const std::string& key, int fallback = 0);
  static void SetInt(const std::string& key, int value);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the changes that could not be written yet (every change is written at
  // once when it can be; kept for callers that save explicitly).
  static void Save();
  // Forgets everything in memory, as a new start of the app does; the next access
  // reads the file again.
  static void Reload();
};

}  // namespace engine
