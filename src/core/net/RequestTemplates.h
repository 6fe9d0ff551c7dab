#pragma once
// The game server's request templates, each the server's base address followed by
// its path and signed query. The placeholders are filled by SignedUrl: {0} the
// player's id, {1} the value sent, {2} the time, {3} the signature, {4} the app's
// version text, {5} the player's magic bottles.

#include <string>

struct RequestTemplates {
  std::string GetPlayerDataUrl;
  std::string SetPlayerDataUrl;
  std::string InfoUrl;
  std::string DelCurrencyUrl;
  std::string DelUserUrl;
  std::string SubmitCheckUrl;
  std::string ClearUserUrl;

  // The templates on the configured server (AppInfo::ServerBaseUrl).
  static RequestTemplates FromSettings();
};
