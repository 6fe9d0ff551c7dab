#pragma once
// SHA-1 digest of a text's bytes, as 40 lower-case hexadecimal digits.

#include <string>
#include <string_view>

namespace engine {

std::string Sha1Hex(std::string_view bytes);

}  // namespace engine
