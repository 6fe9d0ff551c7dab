/*
 * Checks how a server reply is applied to the player's clock and record by net::SetRetInfo, and
 * how two further reply types decode. The fixture starts with recognisable old values in both, so
 * each test can tell a replaced field from an untouched one. An "OK" updates the clock and, when a
 * record came along, the record; a refusal updates the clock only and returns null. A failed
 * request or a reply that doesn't decode leaves both as they were.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/net/ServerReplies.h"
#include "core/state/ToolsJson.h"
#include "platform/engine/Engine.h"

namespace {

// Differs from the fixture's record, with 25 bottles against 7 and 4 days against 2, so a copy is
// visible.
constexpr const char* kRecord =
    R"({"FirstStartTimer":1699990000,"LastStartDay":19676,"AccumulatedDays":4,"MagicBottle":25,)"
    R"("DailyRewardsCount":3,"DailyRewardsDay":3})";

class RetInfos : public testing::Test {
 protected:
  void SetUp() override {
    // Moves the engine time to 6.5 seconds. A clock reset takes that as its RunTimer, which sets
    // it apart from the old 0.5.
    engine::Runner().Step(6.5);
    clock.Times = 1600000000;
    clock.RunTimer = 0.5f;
    clock.DayOfYear = 12;
    user.MagicBottle = 7;
    user.AccumulatedDays = 2;
  }
  Timestamp clock;
  UserInfo user;
};

TEST_F(RetInfos, AnOkReplyReplacesTheRecordAndResetsTheClock) {
  const std::string reply =
      std::string(R"({"ret":"OK","value":5,"timestamp":1700000000,"dayOfYear":318,"userInfo":)") + kRecord + "}";
  std::unique_ptr<RetInfo> info = net::SetRetInfo(true, reply, clock, user);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->value, 5);
  EXPECT_EQ(user.MagicBottle, 25);
  EXPECT_EQ(user.AccumulatedDays, 4);
  EXPECT_EQ(user.DailyRewardsCount, 3);
  EXPECT_EQ(clock.Times, 1700000000);
  EXPECT_FLOAT_EQ(clock.RunTimer, 6.5f);
  EXPECT_EQ(clock.DayOfYear, 318);
}

// An "OK" reply without a record (absent or null) keeps the one the player has.
TEST_F(RetInfos, AnOkReplyWithoutARecordKeepsTheCurrentOne) {
  for (const char* reply : {R"({"ret":"OK","value":0,"timestamp":1700000000,"dayOfYear":318})",
                            R"({"ret":"OK","value":0,"timestamp":1700000000,"dayOfYear":318,"userInfo":null})"}) {
    // Restored for each reply, so that a change made by the first can't affect the second.
    user.MagicBottle = 7;
    EXPECT_NE(net::SetRetInfo(true, reply, clock, user), nullptr) << reply;
    EXPECT_EQ(user.MagicBottle, 7) << reply;
    EXPECT_EQ(user.AccumulatedDays, 2) << reply;
    EXPECT_EQ(clock.Times, 1700000000) << reply;
  }
}

// The refusal carries a full record on purpose: it must be ignored although it would decode, while
// the timestamp beside it is still taken.
TEST_F(RetInfos, ARefusalResetsTheClockAndKeepsTheRecord) {
  const std::string refusal = std::string(R"({"ret":"currency_not_enough","value":0,"timestamp":5,"dayOfYear":1,)") +
                              R"("userInfo":)" + kRecord + "}";
  EXPECT_EQ(net::SetRetInfo(true, refusal, clock, user), nullptr);
  EXPECT_EQ(clock.Times, 5);
  EXPECT_FLOAT_EQ(clock.RunTimer, 6.5f);
  EXPECT_EQ(clock.DayOfYear, 1);
  EXPECT_EQ(user.MagicBottle, 7);
}

// The last case has a valid timestamp and a bad record, yet the clock keeps 1600000000. The whole
// reply therefore has to decode before any of it is applied.
TEST_F(RetInfos, AFailedRequestOrAnUndecodableReplyChangesNothing) {
  struct Case {
    bool ret;
    const char* str;
  };
  const Case cases[] = {
      {false, "HTTP/1.1 503 Service Unavailable"},
      {true, "<html>502 Bad Gateway</html>"},
      {true, ""},
      {true, R"({"ret":"OK","timestamp":"soon"})"},
      {true, R"({"ret":"OK","timestamp":1700000000,"userInfo":{"MagicBottle":"many"}})"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(net::SetRetInfo(c.ret, c.str, clock, user), nullptr) << c.str;
    EXPECT_EQ(clock.Times, 1600000000) << c.str;
    EXPECT_FLOAT_EQ(clock.RunTimer, 0.5f) << c.str;
    EXPECT_EQ(user.MagicBottle, 7) << c.str;
  }
}

TEST(ReplyRecords, TheSaveAndGiftRepliesDecodeByTheirMemberNames) {
  std::unique_ptr<RetData> save =
      ToolsJson::JsonDecode<RetData>(R"({"ret":"OK","value":0,"timestamp":1700000000,"dayOfYear":318,"data":""})");
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->ret, "OK");
  EXPECT_EQ(save->data, "");

  // Here value is a string, unlike the number in the other replies.
  std::unique_ptr<RetInfoSubmitCheck> gift = ToolsJson::JsonDecode<RetInfoSubmitCheck>(
      std::string(R"({"ret":"OK","type":"Chest","id":"2","value":"3","userInfo":)") + kRecord + "}");
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->type, "Chest");
  EXPECT_EQ(gift->id, "2");
  EXPECT_EQ(gift->value, "3");
  ASSERT_TRUE(gift->userInfo);
  EXPECT_EQ(gift->userInfo->MagicBottle, 25);
  // Absent members don't fail the decoding; a reply with ret alone still gives an object.
  EXPECT_EQ(ToolsJson::JsonDecode<RetInfoSubmitCheck>(R"({"ret":"submit_check_not"})")->ret, "submit_check_not");
}

}  // namespace
