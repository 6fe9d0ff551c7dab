#pragma once
// The check of a signed request: `s` must be the lower-case hex SHA-1 of
// t + signing constant 1 + signing constant 2 + store client id + id + v (the values
// as decoded from the query), compared in constant time, and `t` must lie within the
// configured window of the server clock.

#include <string>

#include "server/ServerSettings.h"

namespace gameserver {

struct SignedQuery {
  std::string id;
  std::string value;
  std::string time;
  std::string signature;
};

enum class SignatureCheck { Accepted, Malformed, WrongSignature, Stale };

SignatureCheck CheckSignature(const SignedQuery& query, const ServerSettings& settings, long long now);

// The refusal text a reply carries for a check that failed.
const char* RefusalText(SignatureCheck check);

}  // namespace gameserver
