#pragma once
// Whether a text from outside (a server reply, a setting) is an absolute web
// address that may be handed to the device's browser: an http or https URL with
// a host, as libcurl's URL parser reads it. Anything else (empty, relative, other
// schemes such as file: or javascript:, spaces or control characters) is not.

#include <string>

namespace engine {

bool IsWebAddress(const std::string& url);

}  // namespace engine
