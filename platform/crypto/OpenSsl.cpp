/*
 * Turns OpenSSL's queued errors into one exception and keeps the separate library context that old
 * algorithms are fetched from.
 */
#include "platform/crypto/OpenSsl.h"

#include <openssl/err.h>
#include <openssl/provider.h>

#include "platform/crypto/CryptoError.h"

namespace engine::openssl {

void Fail(const std::string& what) {
  std::string message = what;
  // Taking the reasons off the queue, oldest first, keeps them out of the next failure's message.
  while (unsigned long code = ERR_get_error()) {
    char reason[256];
    ERR_error_string_n(code, reason, sizeof reason);
    message += "; ";
    message += reason;
  }
  throw CryptoError(message);
}

namespace {

class Legacy {
 public:
  Legacy() {
    context_ = OSSL_LIB_CTX_new();
    if (!context_) return;
    legacy_ = OSSL_PROVIDER_load(context_, "legacy");
    // Loading a provider by hand stops the default one from loading by itself in this context, so
    // it is loaded too.
    default_ = OSSL_PROVIDER_load(context_, "default");
    if (!legacy_ || !default_) {
      Release();
      ERR_clear_error();
    }
  }
  ~Legacy() { Release(); }
  Legacy(const Legacy&) = delete;
  Legacy& operator=(const Legacy&) = delete;
  OSSL_LIB_CTX* Context() const { return context_; }

 private:
  void Release() {
    // The providers belong to the context, so they are unloaded before it is freed.
    if (default_) OSSL_PROVIDER_unload(default_);
    if (legacy_) OSSL_PROVIDER_unload(legacy_);
    if (context_) OSSL_LIB_CTX_free(context_);
    default_ = legacy_ = nullptr;
    context_ = nullptr;
  }
  OSSL_LIB_CTX* context_ = nullptr;
  OSSL_PROVIDER* legacy_ = nullptr;
  OSSL_PROVIDER* default_ = nullptr;
};

}  // namespace

OSSL_LIB_CTX* LegacyContext() {
  // A failed load is kept as well: later calls get null without another try.
  static Legacy legacy;
  return legacy.Context();
}

}  // namespace engine::openssl
