#pragma once
// Log lines of the game, forwarded to the engine's log at the level of their name.
// Once logging is switched off (the table hub does so at start) every one of them
// is silent, errors included.

#include <string>

class OutLog {
 public:
  static void Log(const std::string& message);
  // The engine's log has no warning level: a warning is a trace line marked as one.
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);
};
