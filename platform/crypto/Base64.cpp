/*
 * Converts between bytes and Base64 text through OpenSSL's block calls, with the whitespace and
 * padding rules for decoding kept here.
 */
#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace engine {

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
  // Each started group of three bytes gives four characters: 4 bytes make 4 * ((4 + 2) / 3) = 8.
  // The NUL that EVP_EncodeBlock adds lands on the string's own terminator.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  if (bytes.empty()) return text;
  const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(std::max(length, 0)));
  return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') compact += c;
  if (compact.size() % 4 != 0) return std::nullopt;
  if (compact.empty()) return Bytes{};
  // Padding may only close the text: at most two "=", nothing after them.
  const std::size_t firstPad = compact.find('=');
  std::size_t padding = 0;
  if (firstPad != std::string::npos) {
    padding = compact.size() - firstPad;
    if (padding > 2 || compact.find_first_not_of('=', firstPad) != std::string::npos) return std::nullopt;
  }
  Bytes bytes(compact.size() / 4 * 3);
  const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(compact.data()),
                                     static_cast<int>(compact.size()));
  if (length < 0 || static_cast<std::size_t>(length) != bytes.size()) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes: "TQ==" gives 3, and taking off its padding of 2
  // leaves the 1 real byte.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace engine
