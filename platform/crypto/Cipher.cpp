/*
 * Encrypts or decrypts a whole input in one call, both directions through Run. The cipher is
 * fetched first, because the key, IV and block sizes are asked of it rather than written here.
 * Then the sizes are checked, the data is fed through and the output is trimmed to what was
 * written. The cipher and its context have owners that free them when a step throws.
 */
#include "platform/crypto/Cipher.h"

#include <openssl/evp.h>

#include <memory>
#include <string>

#include "platform/crypto/OpenSsl.h"

namespace engine {

namespace {

using CipherPtr = std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)>;
using ContextPtr = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

struct Algorithm {
  const char* name;
  bool legacy;  // only the legacy provider still offers it
};

Algorithm AlgorithmOf(CipherKind kind) {
  return kind == CipherKind::Aes256Cbc ? Algorithm{"AES-256-CBC", false} : Algorithm{"DES-CBC", true};
}

CipherPtr Fetch(CipherKind kind) {
  const Algorithm algorithm = AlgorithmOf(kind);
  // A null context means OpenSSL's default one, which serves AES; DES has to be fetched from the
  // separate legacy context.
  OSSL_LIB_CTX* context = nullptr;
  if (algorithm.legacy) {
    context = openssl::LegacyContext();
    if (!context) openssl::Fail(std::string(algorithm.name) + " needs OpenSSL's legacy provider, which could not be loaded");
  }
  CipherPtr cipher(EVP_CIPHER_fetch(context, algorithm.name, nullptr), &EVP_CIPHER_free);
  if (!cipher) openssl::Fail(std::string(algorithm.name) + " is not available");
  return cipher;
}

Bytes Run(CipherKind kind, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
          std::span<const std::uint8_t> data, bool encrypt) {
  const CipherPtr cipher = Fetch(kind);
  const std::string name = AlgorithmOf(kind).name;
  // The init call takes bare pointers and cannot tell that a key or IV is too short, so both sizes
  // are checked before it.
  if (key.size() != static_cast<std::size_t>(EVP_CIPHER_get_key_length(cipher.get())))
    openssl::Fail(name + " needs a key of " + std::to_string(EVP_CIPHER_get_key_length(cipher.get())) + " bytes");
  if (iv.size() != static_cast<std::size_t>(EVP_CIPHER_get_iv_length(cipher.get())))
    openssl::Fail(name + " needs an IV of " + std::to_string(EVP_CIPHER_get_iv_length(cipher.get())) + " bytes");
  // OpenSSL counts in int; the 64 bytes held back leave room for the padding block, so written +
  // last cannot overflow.
  if (data.size() > static_cast<std::size_t>(INT32_MAX) - 64) openssl::Fail(name + ": input too large");

  ContextPtr context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context || !EVP_CipherInit_ex2(context.get(), cipher.get(), key.data(), iv.data(), encrypt ? 1 : 0, nullptr))
    openssl::Fail(name + ": cannot start");
  // Padding adds between one byte and a full block: with AES, 15 bytes become 16 and 16 become 32,
  // so one extra block is enough.
  Bytes out(data.size() + static_cast<std::size_t>(EVP_CIPHER_get_block_size(cipher.get())));
  int written = 0;
  int last = 0;
  if (!EVP_CipherUpdate(context.get(), out.data(), &written, data.data(), static_cast<int>(data.size())))
    openssl::Fail(name + (encrypt ? ": encryption failed" : ": decryption failed"));
  // Decryption holds back the last block until this call, which checks and strips its padding.
  if (!EVP_CipherFinal_ex(context.get(), out.data() + written, &last))
    openssl::Fail(name + (encrypt ? ": encryption failed" : ": the cipher text is not valid (bad length or padding)"));
  out.resize(static_cast<std::size_t>(written + last));
  return out;
}

}  // namespace

Bytes Encrypt(CipherKind kind, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
              std::span<const std::uint8_t> data) {
  return Run(kind, key, iv, data, true);
}

Bytes Decrypt(CipherKind kind, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
              std::span<const std::uint8_t> data) {
  return Run(kind, key, iv, data, false);
}

}  // namespace engine
