#pragma once
// The MD5 digest of a byte string as 32 lower-case hexadecimal digits.

#include <string>
#include <string_view>

namespace engine {

// Throws CryptoError when the digest cannot be computed (for example when the
// library's properties rule the algorithm out).
std::string Md5Hex(std::string_view bytes);

}  // namespace engine
