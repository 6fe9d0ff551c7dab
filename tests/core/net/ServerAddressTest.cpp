/*
 * Checks how a configured server address becomes a base URL and how the request templates are
 * built on it. The first test passes addresses straight to WithDefaultScheme; the second goes
 * through the settings, loading a ServerBaseUrl and then reading the templates back. The settings
 * are static state, so the second test loads its own value before reading and ends by loading the
 * repository's again.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameServerFixture.h"
#include "core/net/AppInfo.h"
#include "core/net/RequestTemplates.h"

namespace {

TEST(ServerAddress, OnlyTheLoopbackServerIsSpokenToInTheClearByDefault) {
  struct Case {
    const char* setting;
    const char* address;
  };
  const Case cases[] = {
      {"127.0.0.1:8082", "http://127.0.0.1:8082"},
      {"localhost:82", "http://localhost:82"},
      {"[::1]:82", "http://[::1]:82"},
      {"game.brindlewick.example:82", "https://game.brindlewick.example:82"},
      {"127.brindlewick.example", "https://127.brindlewick.example"},  // a name, not the loopback address
      {"10.0.0.7:82", "https://10.0.0.7:82"},
      // A scheme written out stands.
      {"http://game.brindlewick.example:82", "http://game.brindlewick.example:82"},
      {"https://127.0.0.1:8443", "https://127.0.0.1:8443"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithDefaultScheme(c.setting), c.address) << c.setting;
}

TEST(ServerAddress, EveryTemplateIsTheBaseAddressFollowedByItsSignedQuery) {
  LoadAppSettingsWith({{"ServerBaseUrl", "game.brindlewick.example:82"}});
  const std::string base = "https://game.brindlewick.example:82";
  // The signed templates end in the same six slots, so net::SignedUrl can fill them all alike.
  const std::string query = "&id={0}&v={1}&t={2}&s={3}&b={4}&e={5}";
  const RequestTemplates urls = RequestTemplates::FromSettings();
  EXPECT_EQ(urls.GetPlayerDataUrl, base + "/api/GetPlayerData.php?o=json" + query);
  EXPECT_EQ(urls.SetPlayerDataUrl, base + "/api/SetPlayerData.php?o=json" + query);
  EXPECT_EQ(urls.InfoUrl, base + "/api/UserData.php?o=getinfo" + query);
  EXPECT_EQ(urls.DelCurrencyUrl, base + "/api/UserData.php?o=delcurrency" + query);
  EXPECT_EQ(urls.DelUserUrl, base + "/api/UserData.php?o=deluser" + query);
  EXPECT_EQ(urls.SubmitCheckUrl, base + "/api/UserData.php?o=submit_check" + query);
  EXPECT_EQ(urls.ClearUserUrl, base + "/api/UserData.php?o=clearuser" + query);
  // The time address has no slot for a time or signature, because a client needs the server's time
  // before it can stamp a signed request.
  EXPECT_EQ(AppInfo::ServerTimestampUrl(), base + "/api/timestamp.php?b={0}");
  EXPECT_EQ(AppInfo::QQ4(), "846152973");
  // The checks above are EXPECT, not ASSERT, so a mismatch still reaches this line and the
  // settings are put back.
  engine::AppSettings::Load(RepositoryAppSettings());
}

}  // namespace
