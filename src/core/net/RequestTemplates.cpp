/*
 * Builds the whole set of request templates from one reading of the base address, so they all
 * point to the same server.
 */
#include "core/net/RequestTemplates.h"

#include "core/net/AppInfo.h"

namespace {

// Starts with "&" because each path below already opens its query with "?o=". The placeholder
// numbers must match the order in which SignedUrl passes its values.
constexpr const char* kSignedQuery = "&id={0}&v={1}&t={2}&s={3}&b={4}&e={5}";

}  // namespace

RequestTemplates RequestTemplates::FromSettings() {
  const std::string base = AppInfo::ServerBaseUrl();
  auto at = [&](const char* pathAndOperation) { return base + pathAndOperation + kSignedQuery; };
  RequestTemplates urls;
  urls.GetPlayerDataUrl = at("/api/GetPlayerData.php?o=json");
  urls.SetPlayerDataUrl = at("/api/SetPlayerData.php?o=json");
  urls.InfoUrl = at("/api/UserData.php?o=getinfo");
  urls.DelCurrencyUrl = at("/api/UserData.php?o=delcurrency");
  urls.DelUserUrl = at("/api/UserData.php?o=deluser");
  urls.SubmitCheckUrl = at("/api/UserData.php?o=submit_check");
  urls.ClearUserUrl = at("/api/UserData.php?o=clearuser");
  return urls;
}
