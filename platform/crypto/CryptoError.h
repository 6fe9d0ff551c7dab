#pragma once
// Byte strings and the error every cipher and digest operation throws when the
// crypto library refuses it (bad key size, bad padding, an algorithm it cannot
// load). The message carries the library's own reason.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

struct CryptoError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace engine
