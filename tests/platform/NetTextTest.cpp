// Percent-encoding of query values and the SHA-1 digest.
#include <gtest/gtest.h>

#include "platform/crypto/Sha1.h"
#include "platform/net/UrlEscape.h"

namespace {

TEST(EscapeQueryValue, KeepsUnreservedCharactersAndEncodesUtf8Bytes) {
  struct Case {
    const char* in;
    const char* out;
  };
  // A space becomes %20 and a real plus sign %2B, so the two can't be confused. Each of the two
  // Chinese characters is three bytes in UTF-8, hence six escapes.
  const Case cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b&c=d", "a%20b%26c%3Dd"},
      {"+/?#%", "%2B%2F%3F%23%25"},
      {"魔法", "%E9%AD%94%E6%B3%95"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::EscapeQueryValue(c.in), c.out) << c.in;
}

// The digest is 20 bytes, so the text has 40 digits, for empty input too.
TEST(Sha1Hex, GivesLowerCaseHexOfTheBytes) {
  EXPECT_EQ(engine::Sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(engine::Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(engine::Sha1Hex("魔法"), "53ce4fd2b0ed8831b721a5c71032c91303ee157e");  // its UTF-8 bytes
}

}  // namespace
