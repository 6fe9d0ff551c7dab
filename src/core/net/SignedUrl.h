#pragma once
// The signed address of a game-server request. The signature is the SHA-1 (lower-case
// hex) of time + signing constant 1 + signing constant 2 + store client id + id +
// value, over the values as they are; each value is then percent-encoded into the
// template. The constants and the client id are app settings and must equal the
// server's.

#include <string>
#include <string_view>

namespace net {

std::string RequestSignature(std::string_view time, std::string_view id, std::string_view value);

// The template (RequestTemplates) filled for the player id, the value sent, the
// server time in whole seconds and the player's magic bottles.
std::string SignedUrl(std::string_view url, std::string_view id, std::string_view value, int time, int magicBottle);

}  // namespace net
