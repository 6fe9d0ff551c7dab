#pragma once
// The comparison of the app's version with the one the server publishes.

#include <string_view>

namespace net {

// Whether the text is dotted whole numbers ("1", "1.3.0").
bool IsDottedVersion(std::string_view version);

// Whether the server's version is newer than the app's, by their numbers
// (ToolsManager::GetStringToNum). A server version that is not dotted whole
// numbers counts as equal to the app's: nothing is newer than it.
bool IsServerVersionNewer(std::string_view serverVersion, std::string_view appVersion);

}  // namespace net
