/*
 * Hashes the text in one OpenSSL call; a failure is a plain std::runtime_error, which a handler
 * for CryptoError does not catch.
 */
#include "platform/crypto/Sha1.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

std::string Sha1Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha1(), nullptr) != 1)
    throw std::runtime_error("the SHA-1 digest failed");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: 0x0F gives "0f".
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0x0f];
  }
  return hex;
}

}  // namespace engine
