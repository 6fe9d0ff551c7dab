// The user record: login days, the magic-bottle balance and the daily sign-in claim.
#include <gtest/gtest.h>

#include "ServerTestSupport.h"

namespace {

constexpr long long kDay = 86400;

using UserRecords = ServerTest;

TEST_F(UserRecords, ANewPlayerGetsAFreshRecordAndANewServerDayRaisesTheLoginDays) {
  nlohmann::json user = UserData("getinfo")["userInfo"];
  // The day number is counted in UTC+8: (1700000000 + 28800) / 86400 gives 19676, where plain UTC
  // would give 19675.
  EXPECT_EQ(user, (nlohmann::json{{"FirstStartTimer", 1700000000}, {"LastStartDay", 19676}, {"AccumulatedDays", 1},
                                  {"MagicBottle", 0}, {"DailyRewardsCount", 1}, {"DailyRewardsDay", 0}}));
  // 1700000000 is 06:13 on the server's day; its day ends at 16:00 UTC.
  server.now = 1700063999;
  EXPECT_EQ(UserData("getinfo")["userInfo"]["AccumulatedDays"], 1);
  server.now = 1700064000;
  EXPECT_EQ(UserData("getinfo")["userInfo"]["AccumulatedDays"], 2);
  EXPECT_EQ(UserData("getinfo")["userInfo"]["AccumulatedDays"], 2);
  server.now += 5 * kDay;  // days away count once
  nlohmann::json later = UserData("getinfo")["userInfo"];
  EXPECT_EQ(later["AccumulatedDays"], 3);
  EXPECT_EQ(later["FirstStartTimer"], 1700000000);
}

TEST_F(UserRecords, TheBalanceNeverGoesBelowZeroNorGainsMoreThanTheLargestReward) {
  struct Step {
    const char* change;
    const char* ret;
    int balance;
  };
  // The steps share one record, so each starts from the balance the step before left. For example,
  // 10 less 4 is 6, from which -7 is refused and -6 reaches exactly 0.
  const Step steps[] = {
      {"10", "OK", 10},  {"11", "value_too_large", 10}, {"-4", "OK", 6},      {"-7", "currency_not_enough", 6},
      {"-6", "OK", 0},   {"-1", "currency_not_enough", 0}, {"1.5", "value_invalid", 0}, {"abc", "value_invalid", 0},
      {"", "value_invalid", 0}, {"99999999999", "value_invalid", 0},
  };
  for (const Step& step : steps) {
    nlohmann::json reply = UserData("delcurrency", step.change);
    EXPECT_EQ(reply["ret"], step.ret) << step.change;
    EXPECT_EQ(UserData("getinfo")["userInfo"]["MagicBottle"], step.balance) << step.change;
    if (reply["ret"] == "OK") {
      // Parsing is left to accepted changes, since std::stoi would throw on "abc" or the empty
      // text.
      EXPECT_EQ(reply["value"], std::stoi(step.change));
      EXPECT_EQ(reply["userInfo"]["MagicBottle"], step.balance);
    } else {
      EXPECT_FALSE(reply.contains("userInfo"));
      EXPECT_EQ(reply["timestamp"], server.now.load());
    }
  }
}

TEST_F(UserRecords, OneSignInClaimPerLoginDayAdvancesTheBoard) {
  UserData("getinfo");
  nlohmann::json first = UserData("deluser", "5");
  EXPECT_EQ(first["ret"], "OK");
  EXPECT_EQ(first["value"], 5);
  EXPECT_EQ(first["userInfo"]["MagicBottle"], 5);
  EXPECT_EQ(first["userInfo"]["DailyRewardsCount"], 2);
  // Holds the login day of the last claim, here day 1, which is why the second claim below is
  // refused until a new login day begins.
  EXPECT_EQ(first["userInfo"]["DailyRewardsDay"], 1);
  EXPECT_EQ(UserData("deluser", "0")["ret"], "deluser_claimed");
  EXPECT_EQ(UserData("getinfo")["userInfo"]["DailyRewardsCount"], 2);

  server.now += kDay;
  UserData("getinfo");
  nlohmann::json second = UserData("deluser", "0");  // a gold or hero day claims 0 bottles
  EXPECT_EQ(second["userInfo"]["DailyRewardsCount"], 3);
  EXPECT_EQ(second["userInfo"]["DailyRewardsDay"], 2);
  EXPECT_EQ(second["userInfo"]["MagicBottle"], 5);
}

TEST_F(UserRecords, TheBoardEndsAfterDayTwentyOne) {
  for (int day = 1; day <= 21; ++day) {
    UserData("getinfo");
    ASSERT_EQ(UserData("deluser", "10")["ret"], "OK") << day;
    // Also runs after the last claim, so the final request falls on a fresh login day and is
    // refused because the board is finished, not because the day was claimed.
    server.now += kDay;
  }
  nlohmann::json user = UserData("getinfo")["userInfo"];
  // The count starts at 1 and rises with each of the 21 claims to 22; 21 claims of 10 bottles make
  // 210.
  EXPECT_EQ(user["DailyRewardsCount"], 22);
  EXPECT_EQ(user["MagicBottle"], 210);
  EXPECT_EQ(UserData("deluser", "5")["ret"], "deluser_done");
}

TEST_F(UserRecords, ASignInClaimOfANegativeOrOversizedAmountIsRefused) {
  UserData("getinfo");
  for (const char* value : {"-5", "x"}) EXPECT_EQ(UserData("deluser", value)["ret"], "value_invalid") << value;
  EXPECT_EQ(UserData("deluser", "11")["ret"], "value_too_large");
  EXPECT_EQ(UserData("deluser", "10")["ret"], "OK");  // the day stayed open
}

}  // namespace
