#pragma once
// Base64 in the standard alphabet with "=" padding, no line breaks.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/crypto/CryptoError.h"

namespace engine {

std::string Base64Encode(std::span<const std::uint8_t> bytes);

// The decoded bytes; none when the text (whitespace aside) is not Base64: a
// length that is not a multiple of four, a character outside the alphabet, or
// padding anywhere but at the end.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace engine
