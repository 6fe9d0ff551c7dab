/*
 * Compares pairs of version texts through net::IsServerVersionNewer: the server is newer only when
 * its dotted number is higher, a short text such as "2" or "1.3" still compares, and a server text
 * that is not dotted whole numbers does not count as newer.
 */
#include <gtest/gtest.h>

#include "core/net/VersionCheck.h"

namespace {

TEST(VersionCheck, TheServerIsNewerOnlyByItsNumberAndOnlyWhenDotted) {
  struct Case {
    const char* server;
    const char* app;
    bool newer;
  };
  const Case cases[] = {
      {"1.2.10", "1.3.0", false},  // 102100 is below 103000
      {"1.3.1", "1.3.0", true},
      {"1.3.0", "1.3.0", false},
      {"2", "1.9.9", true},
      {"1.3", "1.2.99", true},
      // Not dotted whole numbers: as equal to the app's.
      {"v2.0.0", "1.0.0", false},
      {"2.0.0-beta", "1.0.0", false},
      {"2..0", "1.0.0", false},
      {"", "1.0.0", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(net::IsServerVersionNewer(c.server, c.app), c.newer) << c.server << " against " << c.app;
}

}  // namespace
