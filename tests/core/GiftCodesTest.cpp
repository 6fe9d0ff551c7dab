// Gift codes against the local game server: what each kind pays, the refusals
// the server names, and replies that name no gift the game could pay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerServerFixture.h"
#include "platform/engine/Time.h"
#include "toolkit/ToolsManager.h"

namespace {

using gameserver::Endpoint;

// Sends codes through the player's own GetSubmitCheck and judges the outcome by the toasts and the
// balances it leaves. Answered replaces the server's reply to reach cases that no stored code
// produces.
class GiftCodes : public PlayerServerTest {
 protected:
  void SetUp() override {
    PlayerServerTest::SetUp();
    engine::Time::SetTimeScale(0);  // toasts stand until the test ends
  }
  // Redeems the code and waits for the reply; the toasts it left.
  std::vector<Toast> Redeem(const std::string& code) {
    // Earlier toasts are still standing because time is stopped, so their number is taken before
    // the request and only the later ones are returned: with one before and two after, the result
    // is the second.
    const std::size_t before = StandingToasts().size();
    user->GetSubmitCheck(code);
    EXPECT_TRUE(Settled());
    const std::vector<Toast> toasts = StandingToasts();
    // Should fewer toasts stand than before, min makes the range empty instead of letting it start
    // past the end.
    return {toasts.begin() + static_cast<std::ptrdiff_t>(std::min(before, toasts.size())), toasts.end()};
  }
  // Redeems whatever the server answers with the body.
  std::vector<Toast> Answered(const std::string& body) {
    server->Faults().Set(Endpoint::SubmitCheck, {.body = body});
    return Redeem("any");
  }
  // The value is passed as text, which lets a test store amounts such as "1500.5" or "1e20". An
  // expiresAt of 0 sets no expiry.
  void Add(const std::string& code, const std::string& type, const std::string& id, const std::string& value,
           long long expiresAt = 0) {
    ASSERT_TRUE(server->AddGiftCode({code, type, id, value, expiresAt}));
  }
  double Gold() const { return user->GetCoins(CoinType::GoldenCoin); }
};

TEST_F(GiftCodes, EachKindPaysAndTellsWhat) {
  Add("GOLD", "Coin", "0", "1500.5");
  Add("CHEST1", "Chest", "1", "2");
  Add("CHEST2", "Chest", "2", "3");
  Add("BOTTLES", "MagicBottle", "0", "7");
  Add("KEYS", "GoldenKey", "0", "4");
  // Gold and keys are compared as differences, so the test does not depend on what a new game
  // starts with.
  const double gold = Gold();
  const int clock = user->m_Timestamp.Times;
  // Moves the server's clock away from the player's, so that a time taken over from a reply would
  // show in the last check.
  server.now += 60;

  EXPECT_EQ(Redeem("GOLD"), std::vector<Toast>{Info(Texts().GetText(TextType::Config142, ToolsManager::NumFormat(1500.5)))});
  EXPECT_EQ(Gold() - gold, 1500.5);
  EXPECT_EQ(Redeem("CHEST1"), std::vector<Toast>{Info(Texts().GetText(TextType::Config136, 2))});
  EXPECT_EQ(Redeem("CHEST2"), std::vector<Toast>{Info(Texts().GetText(TextType::Config137, 3))});
  EXPECT_EQ(Redeem("BOTTLES"), std::vector<Toast>{Info(Texts().GetText(TextType::Config138, 7))});
  // If the client added the 7 on top of the server's record, this would read 14.
  EXPECT_EQ(user->UData.MagicBottle, 7) << "the server paid them; its record says so";
  EXPECT_EQ(ServerBalance(), 7);
  const int keys = user->SData->GoldenKey;
  EXPECT_EQ(Redeem("KEYS"), std::vector<Toast>{Info(Texts().GetText(TextType::WPText104, ToolsManager::NumFormat(4)))});
  EXPECT_EQ(user->SData->GoldenKey - keys, 4);
  EXPECT_EQ(user->m_Timestamp.Times, clock) << "a gift-code reply carries no time";
}

TEST_F(GiftCodes, ACodeWithAnAmpersandAndASpaceReachesTheServerAsTyped) {
  // The ampersand, the equals sign and the space have meanings of their own in URL-encoded data,
  // so the code is only found if they arrive unchanged.
  Add("a b&c=d", "Coin", "0", "10");
  EXPECT_EQ(Redeem("a b&c=d"), std::vector<Toast>{Info(Texts().GetText(TextType::Config142, ToolsManager::NumFormat(10)))});
}

TEST_F(GiftCodes, TheServersRefusalsEachHaveTheirText) {
  Add("ONCE", "Coin", "0", "10");
  Add("OLD", "Coin", "0", "10", server.now - 1);
  // Uses the code up; its toast does not matter here.
  Redeem("ONCE");
  EXPECT_EQ(Redeem("ONCE"), std::vector<Toast>{Error(Text(TextType::WPText150))});
  EXPECT_EQ(Redeem("NOSUCH"), std::vector<Toast>{Error(Text(TextType::WPText149))});
  EXPECT_EQ(Redeem("OLD"), std::vector<Toast>{Error(Text(TextType::WPText151))});
  // An unknown "ret" has a text of its own, while an empty or unparsable body gets the same text
  // as an unknown code.
  EXPECT_EQ(Answered(R"({"ret":"maintenance"})"), std::vector<Toast>{Error(Text(TextType::WPText152))});
  EXPECT_EQ(Answered(""), std::vector<Toast>{Error(Text(TextType::WPText149))});
  EXPECT_EQ(Answered("<html>"), std::vector<Toast>{Error(Text(TextType::WPText149))});

  server->Faults().Set(Endpoint::SubmitCheck, {.status = 500});
  const std::vector<Toast> failed = Redeem("ONCE");
  // The reply handler must add no toast of its own to a failed request, or two would be counted.
  ASSERT_EQ(failed.size(), 1u) << "only the transport's own toast";
  EXPECT_EQ(failed[0].title, Text(TextType::InformationErrorTitle));
  EXPECT_NE(failed[0].text, Text(TextType::WPText149));
}

// An "OK" that does not name a gift the game can pay grants nothing.
TEST_F(GiftCodes, AnOkWithoutANumberAKnownChestOrAPositiveCountGrantsNothing) {
  // One defect each: an amount that is no number, a chest id that is no number, a chest other than
  // 1 and 2, a count of 0, a key count beyond int, and NaN.
  const char* bodies[] = {
      R"({"ret":"OK","type":"Coin","id":"0","value":"lots"})",
      R"({"ret":"OK","type":"Chest","id":"x","value":"2"})",
      R"({"ret":"OK","type":"Chest","id":"3","value":"2"})",
      R"({"ret":"OK","type":"Chest","id":"1","value":"0"})",
      R"({"ret":"OK","type":"GoldenKey","id":"0","value":"1e12"})",
      R"({"ret":"OK","type":"MagicBottle","id":"0","value":"NaN","userInfo":{"MagicBottle":99}})",
  };
  const double gold = Gold();
  const int keys = user->SData->GoldenKey;
  for (const char* body : bodies) {
    SCOPED_TRACE(body);
    EXPECT_EQ(Answered(body), std::vector<Toast>{Error(Text(TextType::WPText152))});
  }
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(user->SData->GoldenKey, keys);
  // The last body carries a record of 99 bottles, so the gift is refused before the record is
  // taken over.
  EXPECT_EQ(user->UData.MagicBottle, 0);
}

// Gold is a number: a code of any finite amount above 0 pays it, also beyond the int
// range; chests, bottles and keys are counted in ints.
TEST_F(GiftCodes, GoldBeyondTheIntRangeIsPaidAndTheCountedGiftsKeepTheIntRange) {
  Add("INTMAX", "Coin", "0", "2147483647");
  Add("HUGE", "Coin", "0", "1e20");
  const double gold = Gold();
  EXPECT_EQ(Redeem("INTMAX"),
            std::vector<Toast>{Info(Texts().GetText(TextType::Config142, ToolsManager::NumFormat(2147483647)))});
  EXPECT_EQ(Redeem("HUGE"),
            std::vector<Toast>{Info(Texts().GetText(TextType::Config142, ToolsManager::NumFormat(1e20)))});
  // Doubles near 1e20 lie 16384 apart, so this equality holds only to that grain.
  EXPECT_EQ(Gold() - gold, 2147483647.0 + 1e20);

  // The gold rows break "finite and above 0". The chest row is refused although 2147483647 still
  // fits an int.
  for (const char* body :
       {R"({"ret":"OK","type":"Coin","id":"0","value":"0"})", R"({"ret":"OK","type":"Coin","id":"0","value":"-5"})",
        R"({"ret":"OK","type":"Coin","id":"0","value":"inf"})",
        R"({"ret":"OK","type":"Chest","id":"1","value":"2147483647"})"}) {
    SCOPED_TRACE(body);
    EXPECT_EQ(Answered(body), std::vector<Toast>{Error(Text(TextType::WPText152))});
  }
  EXPECT_EQ(Gold() - gold, 2147483647.0 + 1e20);
}

TEST_F(GiftCodes, ZeroBottlesTakeTheServersRecordAndShowNothingAndAnUnknownKindPaysNothing) {
  // A count of 0 is no error for bottles, unlike for chests: the record's 9 is taken and no toast
  // appears.
  EXPECT_TRUE(Answered(R"({"ret":"OK","type":"MagicBottle","id":"0","value":"0","userInfo":{"MagicBottle":9}})").empty());
  EXPECT_EQ(user->UData.MagicBottle, 9);
  const double gold = Gold();
  // An unknown kind stays silent, whereas a bad amount of a known kind shows WPText152.
  EXPECT_TRUE(Answered(R"({"ret":"OK","type":"Ruby","id":"0","value":"5"})").empty());
  EXPECT_EQ(Gold(), gold);
}

}  // namespace
