// The client's requests against the local game server over loopback.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/GameServerFixture.h"
#include "core/PlayerStateFixture.h"
#include "core/net/RequestTemplates.h"
#include "core/net/ServerRequests.h"
#include "core/net/SignedUrl.h"
#include "platform/crypto/Sha1.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "ui/UiRootFixture.h"

namespace {

// What the handler of one request was given. done is set only by the handler, which tells an
// answer with ret false from no answer yet.
struct Reply {
  bool done = false;
  bool ret = false;
  std::string str;
  int value = 0;
};

class SignedRequests : public GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    host = engine::GameObject::Create("Requests")->AddComponent<engine::Component>();
    // The templates are read once here, so the base SetUp must already have pointed the settings
    // at the local server.
    urls = RequestTemplates::FromSettings();
  }

  // Runs one request to its end: the coroutine starts on host, and frames are stepped until the
  // handler has set done. value is passed along only to show that the handler gets it back.
  Reply Get(const std::string& url, net::FailureToast toast = net::FailureToast::None, int value = 0) {
    Reply reply;
    host->StartCoroutine(net::GetRequest(
        url,
        [&reply](bool ret, const std::string& str, int passed) {
          reply = {true, ret, str, passed};
        },
        value, toast));
    EXPECT_TRUE(RunFramesUntil([&] { return reply.done; }));
    return reply;
  }
  nlohmann::json GetJson(const std::string& url) {
    Reply reply = Get(url);
    EXPECT_TRUE(reply.ret) << reply.str;
    // With exceptions switched off, text that is not JSON gives a discarded value instead of
    // throwing here.
    return nlohmann::json::parse(reply.str, nullptr, false);
  }
  // The caller chooses the time, so a test can move the stamp away from the server's clock while
  // the player and the e value of 3 stay the same.
  std::string Signed(const std::string& url, const std::string& value, long long t) {
    return net::SignedUrl(url, player, value, static_cast<int>(t), 3);
  }

  engine::Component* host = nullptr;
  RequestTemplates urls;
  std::string player = "pl4yer1open1id";
};

TEST_F(SignedRequests, TheSignatureIsAcceptedAndAStaleOrWrongOneRefused) {
  EXPECT_EQ(GetJson(Signed(urls.InfoUrl, "0", server.now))["ret"], "OK");
  // A stamp 301 seconds behind the server's clock is refused, and so is one 301 seconds ahead: the
  // window is limited on both sides.
  EXPECT_EQ(GetJson(Signed(urls.InfoUrl, "0", server.now - 301))["ret"], "time_invalid");
  EXPECT_EQ(GetJson(Signed(urls.InfoUrl, "0", server.now + 301))["ret"], "time_invalid");

  // Only the client's constant changes; the server goes on checking with its own. The stamp is
  // current, so the refusal comes from the signature and not from the time.
  LoadAppSettingsWith({{"ServerBaseUrl", server.BaseUrl()}, {"SigningConstant1", "Xb9dQ"}});
  EXPECT_EQ(GetJson(Signed(urls.InfoUrl, "0", server.now))["ret"], "sign_invalid");
}

TEST_F(SignedRequests, TheQueryCarriesEveryValueEncodedAndTheSignatureOverThemAsTheyAre) {
  const std::string url = net::SignedUrl("x?id={0}&v={1}&t={2}&s={3}&b={4}&e={5}", "a/b", "A&B C", 1700000000, 12);
  const std::string signature = net::RequestSignature("1700000000", "a/b", "A&B C");
  EXPECT_EQ(url, "x?id=a%2Fb&v=A%26B%20C&t=1700000000&s=" + signature + "&b=1.0.0&e=12");
  // The hashed text joins the time, the fixed text, the player id and the value without
  // separators, and takes the last two raw: "a/b" and "A&B C", not "a%2Fb" and "A%26B%20C".
  EXPECT_EQ(signature, engine::Sha1Hex("1700000000Qm7rKz4Tbw3k9q2m7x4t8r1n6pa/bA&B C"));
}

TEST_F(SignedRequests, AGiftCodeWithAnAmpersandAndASpaceArrivesAsOneValue) {
  ASSERT_TRUE(server->AddGiftCode({"SPRING & SUN 7", "Coin", "0", "500", 0}));
  // Left as it is, the ampersand would end the v parameter after "SPRING ", and the server would
  // look up a code it does not have.
  nlohmann::json reply = GetJson(Signed(urls.SubmitCheckUrl, "SPRING & SUN 7", server.now));
  EXPECT_EQ(reply["ret"], "OK");
  EXPECT_EQ(reply["type"], "Coin");
  EXPECT_EQ(reply["value"], "500");
  // The same player sends the same code again: the first submission was recorded, so it is not
  // granted twice.
  EXPECT_EQ(GetJson(Signed(urls.SubmitCheckUrl, "SPRING & SUN 7", server.now))["ret"], "submit_check_user_ok");
}

TEST_F(SignedRequests, AFailedGetAnswersFalseWithTheErrorTextAndToastsOnlyWhereAsked) {
  server->Faults().Set(gameserver::Endpoint::GetInfo, {.status = 503});
  const std::string url = Signed(urls.InfoUrl, "0", server.now);

  // No UI root (as in "StartGame" and "Login"): the handler alone hears of it.
  Reply failed = Get(url, net::FailureToast::Show, 42);
  EXPECT_FALSE(failed.ret);
  EXPECT_EQ(failed.str, "HTTP/1.1 503 Service Unavailable");
  EXPECT_EQ(failed.value, 42);

  // The fault set above still holds, so the next two requests fail the same way and differ only in
  // the toast they ask for.
  CreateGameConfig();
  CreateUIRoot();
  Get(url, net::FailureToast::None);
  EXPECT_TRUE(StandingToasts().empty());
  Get(url, net::FailureToast::Show);
  EXPECT_EQ(StandingToasts(), (std::vector<Toast>{{"错误提示", "HTTP/1.1 503 Service Unavailable"}}));

  // A request without a handler still ends, with its toast.
  server->Faults().ClearAll();
  // Without a handler there is no flag to wait for, so the end shows only in the count of running
  // routines falling to 0.
  host->StartCoroutine(net::GetRequest(url, {}, 0, net::FailureToast::Show));
  EXPECT_TRUE(RunFramesUntil([] { return engine::EngineControl::RunningRoutineCount() == 0; }));
}

// The upload reads its reply: what the server made of the save reaches the caller.
TEST_F(SignedRequests, AnUploadTellsWhatTheServerMadeOfTheSave) {
  using gameserver::Endpoint;
  using gameserver::Fault;
  using net::UploadOutcome;
  struct Case {
    const char* what;
    Fault fault;
    double order;
    UploadOutcome outcome;
    const char* why;
  };
  // The cases share one server and their order matters: the first stores order 5, which makes the
  // 4 of the second an older one. The rest send 6, above the stored 5, so their outcome comes from
  // the fault and not from the order.
  const Case cases[] = {
      {"stored", {}, 5, UploadOutcome::Stored, ""},
      {"an older order", {}, 4, UploadOutcome::NewerCopy, "data_order_old"},
      {"a clock out of step", {.skewSeconds = 1000}, 6, UploadOutcome::ClockRefused, "time_invalid"},
      {"another refusal", {.ret = "busy"}, 6, UploadOutcome::Refused, "busy"},
      {"an HTTP error", {.status = 500}, 6, UploadOutcome::Failed, "HTTP/1.1 500 Internal Server Error"},
      {"a reply that does not read", {.body = "<html>"}, 6, UploadOutcome::Failed, "the reply does not read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set replaces the fault of the case before; an empty Fault lets the endpoint answer normally.
    server->Faults().Set(Endpoint::SetPlayerData, c.fault);
    std::optional<net::UploadAnswer> answer;
    const std::string save = nlohmann::json{{"DataOrder", c.order}}.dump();
    host->StartCoroutine(net::Upload(Signed(urls.SetPlayerDataUrl, "0", server.now), save,
                                     [&](const net::UploadAnswer& a) { answer = a; }));
    // This has to be an ASSERT, because the lines below dereference answer.
    ASSERT_TRUE(RunFramesUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->outcome, c.outcome);
    EXPECT_EQ(answer->why, c.why);
    EXPECT_FALSE(engine::Application::State().quitRequested);
  }
}

}  // namespace
