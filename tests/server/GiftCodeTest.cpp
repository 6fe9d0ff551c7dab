// Gift codes, the command that adds them, and the account erase.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ServerTestSupport.h"

namespace {

// Checks the life of a gift code: adding it to the server, redeeming it as a player, refusing it,
// and keeping its use on record. SetUp() adds two codes straight to the server, one without an end
// and one that runs out at this time. The tests then redeem them through signed "submit_check"
// requests and read the bottle balance back with "getinfo". One test adds a code through the
// command line instead, into the data folder the running server uses.
constexpr long long kExpiry = 1700100000;

class GiftCodes : public ServerTest {
 protected:
  // The values are code, gift type, id, amount and expiry. An expiry of 0 sets no past end: the
  // bottle code is redeemed at the fixture's ordinary time.
  void SetUp() override {
    ASSERT_TRUE(server->AddGiftCode({"BOTTLES 5&more", "MagicBottle", "0", "5", 0}));
    ASSERT_TRUE(server->AddGiftCode({"CHESTS", "Chest", "2", "3", kExpiry}));
  }
};

TEST_F(GiftCodes, ARedeemedCodeAnswersItsGiftAndBottlesArePaidByTheServer) {
  // The "&" and the space travel as one value, signed as typed.
  nlohmann::json bottles = UserData("submit_check", "BOTTLES 5&more");
  EXPECT_EQ(bottles["ret"], "OK");
  EXPECT_EQ(bottles["type"], "MagicBottle");
  EXPECT_EQ(bottles["id"], "0");
  EXPECT_EQ(bottles["value"], "5");
  EXPECT_EQ(bottles["userInfo"]["MagicBottle"], 5);
  EXPECT_FALSE(bottles.contains("timestamp"));

  nlohmann::json chests = UserData("submit_check", "CHESTS");
  EXPECT_EQ(chests["type"], "Chest");
  EXPECT_EQ(chests["id"], "2");
  EXPECT_EQ(chests["value"], "3");
  EXPECT_EQ(chests["userInfo"]["MagicBottle"], 5);  // the game adds the chests
}

TEST_F(GiftCodes, TheThreeRefusals) {
  EXPECT_EQ(UserData("submit_check", "NO SUCH CODE"), (nlohmann::json{{"ret", "submit_check_not"}}));
  EXPECT_EQ(UserData("submit_check", "bottles 5&more")["ret"], "submit_check_not");  // codes are exact
  UserData("submit_check", "BOTTLES 5&more");
  EXPECT_EQ(UserData("submit_check", "BOTTLES 5&more")["ret"], "submit_check_user_ok");
  // Still 5 and not 10: the refused second try paid nothing.
  EXPECT_EQ(UserData("getinfo")["userInfo"]["MagicBottle"], 5);
  server.now = kExpiry + 1;
  EXPECT_EQ(UserData("submit_check", "CHESTS")["ret"], "submit_check_user_times");
}

TEST_F(GiftCodes, ACodeIsOncePerPlayerAndUsableUpToItsExpiry) {
  server.now = kExpiry;
  EXPECT_EQ(UserData("submit_check", "CHESTS")["ret"], "OK");
  // The player's name is the id in the signed query, so changing it makes the next request come
  // from somebody else.
  player = "another player";
  EXPECT_EQ(UserData("submit_check", "CHESTS")["ret"], "OK");
}

TEST_F(GiftCodes, OnlyCodesTheGameCanRedeemAreAdded) {
  EXPECT_FALSE(server->AddGiftCode({"CHESTS", "Chest", "1", "1", 0}));  // exists already
  // Each row breaks one rule: empty code, unknown type, chest kind 3, zero amount, a fraction of a
  // bottle, negative amount, an id that is no number, and an amount too large for a double. A bad
  // gift throws, whereas a code that exists already returns false.
  const gameserver::GiftCode bad[] = {
      {"", "Coin", "0", "100", 0},      {"A", "Gems", "0", "1", 0},  {"B", "Chest", "3", "1", 0},
      {"C", "Chest", "1", "0", 0},      {"D", "MagicBottle", "0", "2.5", 0}, {"E", "Coin", "0", "-1", 0},
      {"F", "GoldenKey", "x", "1", 0},  {"G", "Coin", "0", "1e999", 0},
  };
  for (const auto& gift : bad) EXPECT_THROW(server->AddGiftCode(gift), std::invalid_argument) << gift.code;
  EXPECT_TRUE(server->AddGiftCode({"GOLD", "Coin", "0", "2.5e6", 0}));
}

TEST_F(GiftCodes, TheCommandAddsACodeThatTheRunningServerRedeems) {
  std::string settingsFile = (server.folder() / "command-settings.json").string();
  nlohmann::json settings = nlohmann::json::parse(std::ifstream(std::string(BRINDLEWICK_SOURCE_DIR) + "/server/server-settings.json"));
  // Points the command at the fixture's own folder, so that it writes where the running server
  // reads.
  settings["DataFolder"] = server.folder().string();
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // command opens it.
  std::ofstream(settingsFile) << settings.dump();
  std::string command = std::string(BRINDLEWICK_SERVER_EXE) + " --settings '" + settingsFile + "' add-gift-code ";
  EXPECT_EQ(std::system((command + "KEYS GoldenKey 0 3 > /dev/null").c_str()), 0);
  EXPECT_NE(std::system((command + "KEYS GoldenKey 0 3 2> /dev/null").c_str()), 0);    // exists already
  EXPECT_NE(std::system((command + "BAD Chest 9 3 2> /dev/null").c_str()), 0);         // no such chest kind
  nlohmann::json keys = UserData("submit_check", "KEYS");
  EXPECT_EQ(keys["type"], "GoldenKey");
  EXPECT_EQ(keys["value"], "3");
}

TEST_F(GiftCodes, AnErasedAccountStartsAfreshButItsCodesStayUsed) {
  UserData("submit_check", "BOTTLES 5&more");
  // Stores a save first, so the empty download after the erase shows that it was removed.
  Upload(SaveWithOrder(9));
  EXPECT_EQ(UserData("clearuser")["ret"], "OK");
  EXPECT_EQ(Download()["data"], "");
  EXPECT_EQ(UserData("getinfo")["userInfo"]["MagicBottle"], 0);
  EXPECT_EQ(UserData("submit_check", "BOTTLES 5&more")["ret"], "submit_check_user_ok");
}

}  // namespace
