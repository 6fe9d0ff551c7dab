#include "toolkit/OutLog.h"

#include "platform/engine/Application.h"

void OutLog::Log(const std::string& message) { engine::Debug::Log(message); }

void OutLog::LogWarning(const std::string& message) { engine::Debug::Log("Warning: " + message); }

void OutLog::LogError(const std::string& message) { engine::Debug::LogError(message); }
