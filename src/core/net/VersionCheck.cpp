/*
 * Decides whether the server's version is newer, checking its form before comparing numbers.
 */
#include "core/net/VersionCheck.h"

#include "toolkit/TextSplit.h"
#include "toolkit/ToolsManager.h"

namespace net {

bool IsDottedVersion(std::string_view version) {
  // An empty piece, as in "1..3", fails the whole text.
  for (const std::string& piece : toolkit::SplitText(version, '.'))
    if (piece.empty() || piece.find_first_not_of("0123456789") != std::string::npos) return false;
  return true;
}

bool IsServerVersionNewer(std::string_view serverVersion, std::string_view appVersion) {
  if (!IsDottedVersion(serverVersion)) return false;
  // Equal numbers give false; appVersion is compared without a form check.
  return ToolsManager::GetStringToNum(serverVersion) > ToolsManager::GetStringToNum(appVersion);
}

}  // namespace net
