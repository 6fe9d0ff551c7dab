// The server's settings, its time reply and its fault switches.
#include <gtest/gtest.h>

#include <fstream>

#include "ServerTestSupport.h"

using gameserver::Endpoint;
using gameserver::Fault;

namespace {

TEST(ServerSettingsFile, SignsWithTheAppsConstants) {
  nlohmann::json app = AppSettingsFile();
  auto server = gameserver::ServerSettings::Load(std::string(BRINDLEWICK_SOURCE_DIR) + "/server/server-settings.json");
  EXPECT_EQ(server.signingConstant1, app["SigningConstant1"]);
  EXPECT_EQ(server.signingConstant2, app["SigningConstant2"]);
  EXPECT_EQ(server.storeClientId, app["StoreClientId"]);
  EXPECT_EQ(server.signingConstant1.size(), 5u);
  EXPECT_EQ(server.signingConstant2.size(), 3u);
  EXPECT_EQ(server.bindAddress, "127.0.0.1");
  // The app writes the loopback address without its scheme (http by default there).
  EXPECT_EQ(app["ServerBaseUrl"], "127.0.0.1:" + std::to_string(server.port));
}

TEST(ServerSettingsFile, RefusesWhatWouldBreakTheProtocol) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // files.
  auto folder = std::filesystem::temp_directory_path() / ("brindlewick-settings-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  // In order: the second signing constant is missing, the notice address holds a comma, the port
  // is a string, and the root is an array. The comma matters because the time reply is one line of
  // fields separated by commas.
  const char* bad[] = {
      R"({"SigningConstant1": "abcde", "StoreClientId": "x"})",
      R"({"SigningConstant1": "abcde", "SigningConstant2": "abc", "StoreClientId": "x", "NoticeUrl": "a,b"})",
      R"({"SigningConstant1": "abcde", "SigningConstant2": "abc", "StoreClientId": "x", "Port": "82"})",
      "[]",
  };
  for (const char* text : bad) {
    // Each round overwrites the same file, and the temporary stream closes before Load() reads it.
    std::ofstream(folder / "s.json") << text;
    EXPECT_THROW(gameserver::ServerSettings::Load(folder / "s.json"), std::runtime_error) << text;
  }
  EXPECT_THROW(gameserver::ServerSettings::Load(folder / "missing.json"), std::runtime_error);
  std::filesystem::remove_all(folder);
}

using ServerReplies = ServerTest;

TEST_F(ServerReplies, TheTimeReplyHasTheFiveFields) {
  engine::HttpResult time = Perform(engine::WebRequest::Get(server.BaseUrl() + "/api/timestamp.php?b=1.0.0"));
  EXPECT_EQ(time.body, "1700000000,319,0,1.0.0,https://brindlewick.example/notice");
  server.now = 1704038400;  // 2023-12-31 16:00 UTC: 1 January on the server's day
  time = Perform(engine::WebRequest::Get(server.BaseUrl() + "/api/timestamp.php"));
  // The comma after the 1 belongs to the check: without it, day 10 or day 100 would pass as well.
  EXPECT_TRUE(time.body.starts_with("1704038400,1,")) << time.body;
}

TEST_F(ServerReplies, ANonOkSwitchRefusesWithTheTimeAndAppliesNothing) {
  server->Faults().Set(Endpoint::DelCurrency, Fault{.ret = "busy"});
  nlohmann::json refused = UserData("delcurrency", "5");
  // The value is 0 although 5 was asked for, and there is no "userInfo": the refusal reports no
  // change.
  EXPECT_EQ(refused, (nlohmann::json{{"ret", "busy"}, {"value", 0}, {"timestamp", 1700000000}, {"dayOfYear", 319}}));
  server->Faults().Set(Endpoint::SetPlayerData, Fault{.ret = "busy"});
  Upload(SaveWithOrder(1));
  server->Faults().ClearAll();
  // These reads show that neither the 5 bottles nor the upload reached the database.
  EXPECT_EQ(UserData("getinfo")["userInfo"]["MagicBottle"], 0);
  EXPECT_EQ(Download()["data"], "");
}

TEST_F(ServerReplies, ABodySwitchAnswersTheTextAsItStandsAndAStatusSwitchFails) {
  server->Faults().Set(Endpoint::GetPlayerData, Fault{.body = R"({"ret":"OK","data":"{not a save")"});
  // Uses Perform() and not Download(), because the scripted text lacks its closing brace and
  // Json() expects a whole object.
  engine::HttpResult scripted = Perform(engine::WebRequest::Get(server.BaseUrl() + "/api/GetPlayerData.php?o=json" +
                                                                 SignedQuery(player, "0", server.now)));
  EXPECT_TRUE(scripted.success);
  EXPECT_EQ(scripted.body, R"({"ret":"OK","data":"{not a save")");

  server->Faults().Set(Endpoint::GetInfo, Fault{.status = 500});
  engine::HttpResult failed = Perform(engine::WebRequest::Get(server.BaseUrl() + "/api/UserData.php?o=getinfo" +
                                                               SignedQuery(player, "0", server.now)));
  EXPECT_FALSE(failed.success);
  EXPECT_EQ(failed.error, "HTTP/1.1 500 Internal Server Error");
  // Other endpoints are not switched.
  EXPECT_EQ(UserData("delcurrency", "1")["ret"], "OK");
}

// A skewed clock, a dropped reply and a switch for a number of requests; the
// switches count what each endpoint received.
TEST_F(ServerReplies, ASkewShiftsTheClockADropLosesTheReplyAndASwitchMayLastSomeRequests) {
  server->Faults().Set(Endpoint::Timestamp, Fault{.skewSeconds = -600});
  // 1700000000 less the 600 seconds of skew is 1699999400.
  EXPECT_TRUE(
      Perform(engine::WebRequest::Get(server.BaseUrl() + "/api/timestamp.php")).body.starts_with("1699999400,"));
  // The request is signed at server.now, but this endpoint's clock runs 1000 seconds ahead, well
  // outside the 300 seconds a signature may be off.
  server->Faults().Set(Endpoint::SetPlayerData, Fault{.skewSeconds = 1000});
  EXPECT_EQ(Upload(SaveWithOrder(1))["ret"], "time_invalid") << "signed at the server's real time";

  // The fault is used up after one request, so the next "getinfo" is answered normally.
  server->Faults().Set(Endpoint::GetInfo, Fault{.drop = true, .times = 1});
  engine::HttpResult dropped = Perform(
      engine::WebRequest::Get(server.BaseUrl() + "/api/UserData.php?o=getinfo" + SignedQuery(player, "0", server.now)));
  EXPECT_FALSE(dropped.success) << dropped.body;
  EXPECT_EQ(UserData("getinfo")["ret"], "OK") << "the switch lasted one request";
  // The dropped request counts as well as the answered one, and below, the refused upload counts
  // too: the counter tells what arrived, not what succeeded.
  EXPECT_EQ(server->Faults().Requests(Endpoint::GetInfo), 2);
  EXPECT_EQ(server->Faults().Requests(Endpoint::SetPlayerData), 1);
  EXPECT_EQ(server->Faults().Requests(Endpoint::DelUser), 0);
}

TEST_F(ServerReplies, AnUnknownOperationIsNotFound) {
  // The query is signed correctly, so the 404 comes from the operation's name.
  engine::HttpResult result = Perform(engine::WebRequest::Get(server.BaseUrl() + "/api/UserData.php?o=addgold" +
                                                               SignedQuery(player, "0", server.now)));
  EXPECT_EQ(result.status, 404);
}

}  // namespace
