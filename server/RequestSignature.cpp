/*
 * Decides whether a signed request is accepted, testing its form first, then its signature and
 * last its age, and maps the result to a reply text. The first failed test settles the answer, so
 * Stale is reported only for a correctly signed request.
 */
#include "server/RequestSignature.h"

#include <openssl/crypto.h>

#include <charconv>

#include "platform/crypto/Sha1.h"

namespace gameserver {

namespace {

// Player ids are store open ids; values are numbers or a typed gift code.
constexpr std::size_t kMaxIdLength = 128;
constexpr std::size_t kMaxValueLength = 256;

// The whole text must be one number: "12a", " 12", an empty text and a value too large for long
// long all fail.
bool ParseSeconds(const std::string& text, long long& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

// Sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both sides.
bool SameInConstantTime(const std::string& a, const std::string& b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

SignatureCheck CheckSignature(const SignedQuery& q, const ServerSettings& settings, long long now) {
  long long t = 0;
  if (q.id.empty() || q.id.size() > kMaxIdLength || q.value.size() > kMaxValueLength || !ParseSeconds(q.time, t))
    return SignatureCheck::Malformed;
  // Hashes the time as the text received, not the parsed number, so "007" and "7" give different
  // signatures.
  std::string expected = engine::Sha1Hex(q.time + settings.signingConstant1 + settings.signingConstant2 +
                                         settings.storeClientId + q.id + q.value);
  if (!SameInConstantTime(expected, q.signature)) return SignatureCheck::WrongSignature;
  // Compared against the window's ends, so no `t` can overflow the difference.
  if (t < now - settings.signedTimeWindowSeconds || t > now + settings.signedTimeWindowSeconds)
    return SignatureCheck::Stale;
  return SignatureCheck::Accepted;
}

const char* RefusalText(SignatureCheck check) {
  switch (check) {
    case SignatureCheck::Accepted: return "OK";
    case SignatureCheck::Malformed: return "request_invalid";
    case SignatureCheck::WrongSignature: return "sign_invalid";
    case SignatureCheck::Stale: return "time_invalid";
  }
  // Reached only by a value outside the enumerators.
  return "request_invalid";
}

}  // namespace gameserver
