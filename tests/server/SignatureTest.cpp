// The signature and time window every signed request must pass.
#include <gtest/gtest.h>

#include "ServerTestSupport.h"

namespace {

using Signatures = ServerTest;

// Sends requests with a good or a damaged signature and checks that the server answers only the
// good ones and changes nothing for the others. UserDataAt() signs at a chosen time, which probes
// the window: 300 seconds either way pass, 301 do not. For damaged requests the tests build or
// edit the query text themselves. Afterwards they read the balance or the save back with a valid
// request.
TEST_F(Signatures, TheAppsRecipeIsAcceptedWithinTheWindowOnBothSides) {
  for (long long offset : {-300LL, 0LL, 300LL}) EXPECT_EQ(UserDataAt("getinfo", "0", server.now + offset)["ret"], "OK") << offset;
}

TEST_F(Signatures, AStaleTimeIsRefusedWithTheServerTime) {
  for (long long offset : {-301LL, 301LL}) {
    nlohmann::json reply = UserDataAt("getinfo", "0", server.now + offset);
    EXPECT_EQ(reply["ret"], "time_invalid") << offset;
    EXPECT_EQ(reply["timestamp"], server.now.load());
    EXPECT_FALSE(reply.contains("userInfo"));
  }
}

TEST_F(Signatures, AWrongOrMissingSignatureIsRefusedAndChangesNothing) {
  // Gives the player 10 bottles, so that a change of -10 or -9 slipping through would show in the
  // final balance.
  UserData("delcurrency", "10");
  std::string query = SignedQuery(player, "-10", server.now);
  std::string url = server.BaseUrl() + "/api/UserData.php?o=delcurrency";
  // The same signature over another value, a tampered digit, and none at all.
  std::string otherValue = query;
  otherValue.replace(otherValue.find("v=-10"), 5, "v=-9");
  std::string tampered = query;
  std::size_t s = tampered.find("&s=") + 3;
  // Picks a digit that surely differs from the one it replaces; writing a fixed digit could leave
  // the signature valid.
  tampered[s] = tampered[s] == '0' ? '1' : '0';
  // Cuts from "&s=" to the end, which drops the "b" and "e" values too.
  std::string unsignedQuery = query.substr(0, query.find("&s="));
  for (const std::string& q : {otherValue, tampered}) EXPECT_EQ(Json(Perform(engine::WebRequest::Get(url + q)))["ret"], "sign_invalid");
  EXPECT_EQ(Json(Perform(engine::WebRequest::Get(url + unsignedQuery)))["ret"], "sign_invalid");
  EXPECT_EQ(UserData("getinfo")["userInfo"]["MagicBottle"], 10);
}

TEST_F(Signatures, AMalformedTimeOrAnEmptyIdIsRefused) {
  std::string url = server.BaseUrl() + "/api/UserData.php?o=getinfo";
  // The signature is wrong here as well, yet the answer is "request_invalid": the form of the time
  // is judged before the signature.
  EXPECT_EQ(Json(Perform(engine::WebRequest::Get(url + "&id=p&v=0&t=12x&s=00")))["ret"], "request_invalid");
  player = "";
  EXPECT_EQ(UserData("getinfo")["ret"], "request_invalid");
}

TEST_F(Signatures, EverySignedEndpointChecks) {
  // Carries the current time, so the refusal comes from the signature and not from the window.
  std::string bad = "&id=p&v=0&t=" + std::to_string(server.now.load()) + "&s=0000000000000000000000000000000000000000";
  for (const char* path : {"/api/GetPlayerData.php?o=json", "/api/UserData.php?o=getinfo", "/api/UserData.php?o=delcurrency",
                           "/api/UserData.php?o=deluser", "/api/UserData.php?o=submit_check",
                           "/api/UserData.php?o=clearuser"})
    EXPECT_EQ(Json(Perform(engine::WebRequest::Get(server.BaseUrl() + path + bad)))["ret"], "sign_invalid") << path;
  nlohmann::json upload = Json(Perform(engine::WebRequest::PostForm(server.BaseUrl() + "/api/SetPlayerData.php?o=json" + bad,
                                                                    {{"myField", SaveWithOrder(1)}})));
  EXPECT_EQ(upload["ret"], "sign_invalid");
  EXPECT_EQ(Download()["data"], "");
}

TEST_F(Signatures, AnIdIsDataNeverStatementText) {
  // The quotes and the statement inside the id must be stored as plain text. The 7 bottles are
  // found again under this exact id, and another player still has none.
  player = "x'); DROP TABLE players; --/\"";
  UserData("delcurrency", "7");
  EXPECT_EQ(UserData("getinfo")["userInfo"]["MagicBottle"], 7);
  player = "someone else";
  EXPECT_EQ(UserData("getinfo")["userInfo"]["MagicBottle"], 0);
}

}  // namespace
