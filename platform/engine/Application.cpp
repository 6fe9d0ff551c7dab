/*
 * Keeps the single app-wide settings record and the quit, version and logging services that work
 * on it.
 */
#include "platform/engine/Application.h"

#include <iostream>

#include "platform/base/AppSettings.h"
#include "platform/engine/Recording.h"

namespace engine {

AppSettingsState& Application::State() {
  static AppSettingsState state;
  return state;
}

std::string Application::version() { return AppSettings::GetString("Version"); }

void Application::RequestQuit() {
  auto checks = State().quitChecks;  // a check may add another
  bool allowed = true;
  // check() stands before allowed, so every check is asked even after one has refused.
  for (const auto& check : checks) allowed = check() && allowed;
  if (allowed) Quit();
}

void Application::OpenURL(const std::string& url) {
  if (Recording::On()) State().openedUrls.push_back(url);
}

void Debug::Log(const std::string& line) {
  if (!Application::State().logEnabled) return;
  if (Recording::On()) Application::State().log.push_back(line);
  std::cerr << line << '\n';
}

void Debug::LogError(const std::string& line) {
  // Unlike Log, this ignores logEnabled; recording decides only whether the line is also kept in
  // the state.
  if (Recording::On()) Application::State().log.push_back("error: " + line);
  std::cerr << "error: " << line << '\n';
}

}  // namespace engine
