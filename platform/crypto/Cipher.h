#pragma once
// Block ciphers in CBC mode with PKCS #7 padding, the whole input in one pass.
// AES-256 takes a 32-byte key, DES an 8-byte key; the IV is one block (16 and 8
// bytes). Every failure (a key or IV of the wrong size, a cipher text that does
// not decrypt to valid padding, DES missing from the library) throws CryptoError.

#include <cstdint>
#include <span>

#include "platform/crypto/CryptoError.h"

namespace engine {

enum class CipherKind { Aes256Cbc, DesCbc };

Bytes Encrypt(CipherKind kind, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
              std::span<const std::uint8_t> data);
Bytes Decrypt(CipherKind kind, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
              std::span<const std::uint8_t> data);

}  // namespace engine
