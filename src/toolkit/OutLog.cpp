#include "toolkit/OutLog.h"

#include "platform/engine/Application.h"

void OutLog::Log(const std::string& message) { engine::Debug::Log(message); }

void OutLog::LogWarning(const std::string& message) { engine::Debug::Log("Warning: " + message); }

// The engine always logs its own refusals; the game's errors are traces like the
// rest and fall silent once the table hub has switched logging off.
void OutLog::LogError(const std::string& message) {
  if (engine::Application::State().logEnabled) engine::Debug::LogError(message);
}
