// The player state's requests against the local game server: its clock from the
// time request, its signed addresses and its save upload.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "core/GameServerFixture.h"
#include "core/PlayerStateFixture.h"
#include "core/net/PlayerRequests.h"
#include "core/net/RequestTemplates.h"
#include "core/net/ServerRequests.h"
#include "core/startup/LoginManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

// Sets up a signed-in player id and the request templates on top of the server fixture. Tests
// create the player themselves, so they can set server faults before its first time request.
class PlayerRequests : public GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    CreateGameConfig();
    // The signed-in player, without the login scene's own steps.
    auto* login = engine::GameObject::Create("LoginManager")->AddComponent<LoginManager>();
    login->SetEnabled(false);
    // The plus sign is deliberate: unescaped in a query it would read as a space, so the address
    // must carry it as %2B.
    login->OpenID = "Zq19+Lw1Ab";
    urls = RequestTemplates::FromSettings();
  }
  static UserControl* CreatePlayer() { return engine::GameObject::Create("UserControl")->AddComponent<UserControl>(); }

  // Waits for a non-empty body, so an empty reply fails the expectation. Parsing without
  // exceptions turns a malformed body into a discarded value instead of a throw.
  nlohmann::json Get(UserControl& user, const std::string& url) {
    std::string body;
    user.StartCoroutine(net::GetRequest(
        url, [&body](bool, const std::string& str, int) { body = str; }, 0, net::FailureToast::None));
    EXPECT_TRUE(RunFramesUntil([&] { return !body.empty(); }));
    return nlohmann::json::parse(body, nullptr, false);
  }

  RequestTemplates urls;
};

TEST_F(PlayerRequests, TheClockFromTheTimeRequestSignsRequestsTheServerAccepts) {
  UserControl* user = CreatePlayer();
  // Times stays 0 until the first time reply has arrived.
  ASSERT_TRUE(RunFramesUntil([&] { return user->m_Timestamp.Times != 0; }));
  EXPECT_EQ(user->m_Timestamp.Times, server.now.load());
  EXPECT_EQ(user->m_Timestamp.Version, "1.0.0");
  EXPECT_EQ(user->m_Timestamp.Url, "https://brindlewick.example/notice");

  user->UData.MagicBottle = 4;
  const std::string url = net::GetUrl(*user, urls.InfoUrl, "0");
  EXPECT_NE(url.find("&id=Zq19%2BLw1Ab&v=0&t=" + std::to_string(server.now.load()) + "&"), std::string::npos) << url;
  // The b value is the version from the time reply, and e is the MagicBottle count set above.
  EXPECT_NE(url.find("&b=1.0.0&e=4"), std::string::npos) << url;
  EXPECT_EQ(Get(*user, url)["ret"], "OK");
}

TEST_F(PlayerRequests, BeforeAnyTimeReplyARequestIsSignedWithTheSecondsSinceStartUp) {
  server->Faults().Set(gameserver::Endpoint::Timestamp, {.status = 503});
  UserControl* user = CreatePlayer();
  // Fourteen frames of 0.25 seconds make 3.5 seconds, which the address carries cut down to the
  // whole number 3.
  engine::Runner(0.25).RunFor(3.5);
  ASSERT_EQ(user->m_Timestamp.Times, 0);
  std::smatch t;
  const std::string url = net::GetUrl(*user, urls.InfoUrl, "0");
  ASSERT_TRUE(std::regex_search(url, t, std::regex("&t=([0-9]+)&")));
  EXPECT_EQ(t[1], "3");
  EXPECT_EQ(Get(*user, url)["ret"], "time_invalid") << "the server's window refuses such a time";
}

TEST_F(PlayerRequests, TheSaveUploadIsSignedAndKeptByTheServer) {
  UserControl* user = CreatePlayer();
  ASSERT_TRUE(RunFramesUntil([&] { return user->m_Timestamp.Times != 0; }));
  // The space and the ampersand would damage the form field if the upload didn't encode them.
  const std::string save = nlohmann::json{{"DataOrder", 3}, {"Marker", "a b&c"}}.dump();
  user->SetPlayerData(save, true);
  // No running routine means that the upload has finished, so the read below can't overtake it.
  ASSERT_TRUE(RunFramesUntil([] { return engine::EngineControl::RunningRoutineCount() == 0; }));
  EXPECT_EQ(Get(*user, net::GetUrl(*user, urls.GetPlayerDataUrl, "0"))["data"], save);
}

}  // namespace
