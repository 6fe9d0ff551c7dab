/*
 * Computes an MD5 digest with OpenSSL and writes it as hexadecimal text, turning a refusal by the
 * library into a CryptoError through openssl::Fail.
 */
#include "platform/crypto/Md5.h"

#include <openssl/evp.h>

#include <memory>

#include "platform/crypto/OpenSsl.h"

namespace engine {

namespace {

std::string LowerHex(const unsigned char* bytes, unsigned int length) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // The high half comes first: 0x3A gives "3", then "a".
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 0x0F];
  }
  return hex;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  std::unique_ptr<EVP_MD, decltype(&EVP_MD_free)> md5(EVP_MD_fetch(nullptr, "MD5", nullptr), &EVP_MD_free);
  if (!md5) openssl::Fail("MD5 is not available");
  // The buffer fits the largest digest OpenSSL has; length comes back as 16 for MD5.
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, md5.get(), nullptr)) openssl::Fail("MD5 failed");
  return LowerHex(digest, length);
}

}  // namespace engine
