// The platform's web requests against the local game server over loopback.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/AppSettings.h"
#include "platform/engine/Engine.h"
#include "server/FaultSwitches.h"
#include "ServerTestSupport.h"

using gameserver::Endpoint;
using gameserver::Fault;

namespace {

// Sends requests from the engine's client to a LocalServer that belongs to each test, and checks
// the parts of the HttpResult: success, status, error and body. A test that needs a slow or
// failing reply switches a fault on for the endpoint first and only then sends. Perform hands back
// a finished result, while the cancel test starts routines itself so that transfers are still open
// when they are dropped. The limits fixture at the end loads its own app settings for the length
// of a test and then loads the source tree's settings again.
class WebRequests : public testing::Test {
 protected:
  engine::HttpResult GetTime() { return Perform(engine::WebRequest::Get(server.BaseUrl() + "/api/timestamp.php?b=1.0.0")); }
  LocalServer server;
};

TEST_F(WebRequests, GetGivesTheBodyAndTheStatus) {
  engine::HttpResult result = GetTime();
  EXPECT_TRUE(result.success);
  EXPECT_EQ(result.status, 200);
  EXPECT_TRUE(result.error.empty());
  EXPECT_TRUE(result.body.starts_with("1700000000,")) << result.body;
}

TEST_F(WebRequests, AnErrorStatusFailsWithItsStatusLineAndKeepsTheBody) {
  // The fault names a status and no body, so "fault switched on" below is the text the server puts
  // in by itself.
  server->Faults().Set(Endpoint::Timestamp, Fault{.status = 503});
  engine::HttpResult result = GetTime();
  EXPECT_FALSE(result.success);
  EXPECT_EQ(result.status, 503);
  EXPECT_EQ(result.error, "HTTP/1.1 503 Service Unavailable");
  EXPECT_EQ(result.body, "fault switched on");
}

TEST_F(WebRequests, AnUnknownPathIsAnErrorStatus) {
  engine::HttpResult result = Perform(engine::WebRequest::Get(server.BaseUrl() + "/api/nothing.php"));
  EXPECT_FALSE(result.success);
  EXPECT_EQ(result.status, 404);
}

TEST_F(WebRequests, NoServerOnThePortFailsWithTheTransportText) {
  // The address is taken while the server still runs, so the request goes to a port that was just
  // in use and now has no listener.
  std::string url = server.BaseUrl() + "/api/timestamp.php";
  server->Stop();
  engine::HttpResult result = Perform(engine::WebRequest::Get(url));
  EXPECT_FALSE(result.success);
  // A status of 0 tells a failed transfer from an HTTP error: the unknown path above also fails,
  // but with the 404 it received.
  EXPECT_EQ(result.status, 0);
  // Leaving out the first letter lets the search match both "Connect" and "connect".
  EXPECT_NE(result.error.find("onnect"), std::string::npos) << result.error;
}

TEST_F(WebRequests, SchemesOtherThanHttpAreRefused) {
  engine::HttpResult result = Perform(engine::WebRequest::Get("file:///etc/passwd"));
  EXPECT_FALSE(result.success);
  // The empty body matters as much as the failure: a client that read the file and then reported
  // an error would still have handed out its content.
  EXPECT_TRUE(result.body.empty());
  EXPECT_FALSE(result.error.empty());
}

TEST_F(WebRequests, AFormValueWithReservedAndWideCharactersArrivesWhole) {
  // Each special character would do its own damage if sent bare in a form: & and = split fields, +
  // turns into a space, % starts an escape, and the last two characters take several bytes each in
  // UTF-8.
  const std::string save = nlohmann::json{{"DataOrder", 1.0}, {"Name", "a&b=c d+e%f/魔法"}}.dump();
  auto signedPath = [&](const char* path) { return server.BaseUrl() + path + SignedQuery("p1", "0", server.now); };
  engine::HttpResult upload =
      Perform(engine::WebRequest::PostForm(signedPath("/api/SetPlayerData.php?o=json"), {{"myField", save}}));
  ASSERT_TRUE(upload.success) << upload.error;
  EXPECT_EQ(nlohmann::json::parse(upload.body)["ret"], "OK") << upload.body;
  engine::HttpResult download = Perform(engine::WebRequest::Get(signedPath("/api/GetPlayerData.php?o=json")));
  // The saved text comes back as a JSON string and is compared character by character, not as a
  // parsed object.
  EXPECT_EQ(nlohmann::json::parse(download.body)["data"], save);
}

// Ties a transfer to the life of a routine: the request is a by-value parameter, so it lives in
// the coroutine's frame and goes when that frame is destroyed.
class RequestCancel : public engine::Component {
 public:
  engine::Routine Run(engine::WebRequest request) {
    co_await request.Send();
    finished = true;
  }
  bool finished = false;
};

TEST_F(WebRequests, AStoppedRoutineAndAnEngineResetCancelTheirTransfers) {
  // Without the delay a loopback reply could arrive within the three frames, and there would be
  // nothing left in flight to cancel.
  server->Faults().Set(Endpoint::Timestamp, Fault{.delayMs = 300});
  auto* owner = engine::GameObject::Create("Owner")->AddComponent<RequestCancel>();
  auto* other = engine::GameObject::Create("Other")->AddComponent<RequestCancel>();
  owner->StartCoroutine(owner->Run(engine::WebRequest::Get(server.BaseUrl() + "/api/timestamp.php")));
  other->StartCoroutine(other->Run(engine::WebRequest::Get(server.BaseUrl() + "/api/timestamp.php")));
  engine::Runner().Frames(3);
  owner->gameObject().SetActive(false);  // stops its routine, which drops the request
  engine::EngineControl::Reset();        // drops the other one in flight
  EXPECT_EQ(engine::EngineControl::RunningRoutineCount(), 0);
  // The network service comes back on the next request.
  server->Faults().ClearAll();
  EXPECT_TRUE(GetTime().success);
}

// The default time-out and the reply cap come from the app settings.
class WebRequestLimits : public WebRequests {
 protected:
  void SetUp() override {
    file = server.folder() / "limits-app-settings.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(file) << R"({"HttpTimeoutSeconds": 1, "HttpMaxReplyBytes": 1024})";
    engine::AppSettings::Load(file);
  }
  // Load replaces settings that outlive the fixture, so leaving this out would run later tests
  // with a one-second time-out and a 1024-byte cap.
  void TearDown() override { engine::AppSettings::Load(std::string(BRINDLEWICK_SOURCE_DIR) + "/app-settings.json"); }
  std::filesystem::path file;
};

TEST_F(WebRequestLimits, ARequestThatOutlastsTheTimeOutFails) {
  server->Faults().Set(Endpoint::Timestamp, Fault{.delayMs = 2500});
  engine::HttpResult result = GetTime();
  EXPECT_FALSE(result.success);
  EXPECT_NE(result.error.find("timed out"), std::string::npos) << result.error;
}

TEST_F(WebRequestLimits, AReplyLargerThanTheCapFailsAndKeepsNothing) {
  // One byte over the cap loses the whole reply, not just the excess; the second half shows that
  // exactly 1024 bytes still pass.
  server->Faults().Set(Endpoint::Timestamp, Fault{.body = std::string(1025, 'x')});
  engine::HttpResult result = GetTime();
  EXPECT_FALSE(result.success);
  EXPECT_TRUE(result.body.empty());
  EXPECT_EQ(result.error, "the reply is larger than 1024 bytes");

  server->Faults().Set(Endpoint::Timestamp, Fault{.body = std::string(1024, 'x')});
  EXPECT_EQ(GetTime().body.size(), 1024u);
}

}  // namespace
