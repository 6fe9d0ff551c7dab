#pragma once
// Shared plumbing of the crypto stand-ins over OpenSSL's libcrypto (internal to
// platform/crypto).

#include <openssl/types.h>

#include <string>

namespace engine::openssl {

// Throws CryptoError with `what` and the reasons OpenSSL queued, clearing them.
[[noreturn]] void Fail(const std::string& what);

// The library context that holds the legacy provider (next to the default one),
// for the old algorithms OpenSSL 3 no longer offers by default (DES). It is made
// once, on first use, and kept apart from the default context so that loading it
// changes nothing for other users of the library. Null when the provider cannot
// be loaded.
OSSL_LIB_CTX* LegacyContext();

}  // namespace engine::openssl
