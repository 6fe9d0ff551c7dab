// The reward rule against the local game server: gold, heroes and chests paid at
// once, magic bottles paid by the server's reply, and the sign-in claim, whose
// gold or hero waits for the server's "OK".
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/PlayerServerFixture.h"
#include "toolkit/ToolsManager.h"

namespace {

using gameserver::Endpoint;

class Rewards : public PlayerServerTest {
 protected:
  static GameConfig& Hub() { return *GameConfig::Instance; }
  // What the reward reported through its paid callback, once it did.
  std::optional<bool> paid;
  std::function<void(bool)> Paid() {
    return [this](bool ok) { paid = ok; };
  }
  bool Reported() { return RunFramesUntil([this] { return paid.has_value(); }); }
  InfoState Hero(int id) { return user->GetRoleDatasByID(id)->State; }
  int ClaimableDay() {
    const engine::HttpResult reply = Perform(engine::WebRequest::Get(
        server.BaseUrl() + "/api/UserData.php?o=getinfo" + SignedQuery(kPlayer, "0", server.now)));
    return nlohmann::json::parse(reply.body)["userInfo"].value("DailyRewardsCount", -1);
  }
};

TEST_F(Rewards, GoldHeroesAndChestsArePaidAtOnceAndNoneIsNothing) {
  user->SData->BuildingsProduceSum = 0;
  EXPECT_TRUE(Hub().ReceiveOther(RewardType::G, 3600, Paid()));
  EXPECT_EQ(paid, true);
  EXPECT_EQ(StandingToasts().back(), Info(Texts().GetText(TextType::Config142, ToolsManager::NumFormat(0))))
      << "no production pays nothing, yet tells so";

  EXPECT_TRUE(Hub().ReceiveOther(RewardType::R, 104));
  EXPECT_EQ(Hero(104), InfoState::U);
  const std::string hero = Hub().m_RolesConfig->GetRoleInfosByID(104)->GetName();
  EXPECT_EQ(StandingToasts().back(), Info(Texts().GetText(TextType::Config145, hero)));

  EXPECT_TRUE(Hub().ReceiveOther(RewardType::C, 3));
  EXPECT_EQ(StandingToasts().back(), Info(Texts().GetText(TextType::Config136, 3)));

  const std::size_t toasts = StandingToasts().size();
  EXPECT_FALSE(Hub().ReceiveOther(RewardType::E, 5));
  EXPECT_EQ(StandingToasts().size(), toasts);
}

TEST_F(Rewards, BottlesArePaidByTheServersOkAndOnlyThenReportPaid) {
  EXPECT_TRUE(Hub().ReceiveOther(RewardType::M, 10, Paid()));
  EXPECT_FALSE(paid.has_value()) << "the server has not answered yet";
  ASSERT_TRUE(Reported());
  EXPECT_EQ(paid, true);
  EXPECT_EQ(user->UData.MagicBottle, 10);
  EXPECT_EQ(StandingToasts().back(), Info(Texts().GetText(TextType::Config138, 10)));

  paid.reset();
  EXPECT_TRUE(Hub().ReceiveOther(RewardType::M, 0, Paid()));
  EXPECT_EQ(paid, true) << "nothing to ask the server for";
}

// A claim that waits for paid (an achievement, a task) stays open when the grant
// fails, and can be made again.
TEST_F(Rewards, ARefusedOrFailedBottleGrantReportsNotPaidAndShowsTheError) {
  server->Faults().Set(Endpoint::DelCurrency, {.ret = std::string("busy")});
  Hub().ReceiveOther(RewardType::M, 5, Paid());
  ASSERT_TRUE(Reported());
  EXPECT_EQ(paid, false);
  EXPECT_EQ(StandingToasts().back(), Error(Text(TextType::WPText152)));
  EXPECT_EQ(user->UData.MagicBottle, 0);

  paid.reset();
  server->Faults().Set(Endpoint::DelCurrency, {.status = 503});
  Hub().ReceiveOther(RewardType::M, 5, Paid());
  ASSERT_TRUE(Reported());
  EXPECT_EQ(paid, false);
  EXPECT_EQ(StandingToasts().back().title, Text(TextType::InformationErrorTitle)) << "the transport's own toast";

  paid.reset();
  server->Faults().ClearAll();
  Hub().ReceiveOther(RewardType::M, 5, Paid());
  ASSERT_TRUE(Reported());
  EXPECT_EQ(paid, true);
  EXPECT_EQ(ServerBalance(), 5);
}

TEST_F(Rewards, ASignInDayIsClaimedOnlyWhenItIsTheServersNextDay) {
  user->UData.DailyRewardsCount = 1;
  EXPECT_FALSE(Hub().ReceiveDailyRewardsInfo(3));
  EXPECT_FALSE(Hub().ReceiveDailyRewardsInfo(22));
  EXPECT_TRUE(Hub().ReceiveDailyRewardsInfo(1));  // 5 bottles
  ASSERT_TRUE(RunFramesUntil([&] { return !raised.empty(); }));
  EXPECT_EQ(raised, std::vector<std::string>{"ReceiveChange"});
  EXPECT_EQ(user->UData.MagicBottle, 5);
  EXPECT_EQ(user->UData.DailyRewardsCount, 2) << "the counters come from the server";
  EXPECT_EQ(ClaimableDay(), 2);
}

TEST_F(Rewards, TheSignInsGoldAndHeroArePaidOnlyAfterTheServerAcceptedTheClaim) {
  user->SData->BuildingsProduceSum = 2;
  const double gold = user->GetCoins(CoinType::GoldenCoin);
  EXPECT_TRUE(Hub().Receive(RewardType::R, 103, true, Paid()));
  EXPECT_EQ(Hero(103), InfoState::N) << "not before the server's answer";
  ASSERT_TRUE(Reported());
  EXPECT_EQ(paid, true);
  EXPECT_EQ(Hero(103), InfoState::U);
  EXPECT_EQ(raised, std::vector<std::string>{"ReceiveChange"});

  // The day is claimed now: the server refuses a second claim, and nothing is paid.
  paid.reset();
  EXPECT_TRUE(Hub().Receive(RewardType::G, 3600, true, Paid()));
  ASSERT_TRUE(Reported());
  EXPECT_EQ(paid, false);
  EXPECT_EQ(user->GetCoins(CoinType::GoldenCoin), gold);

  // The next server day the claim goes through and pays an hour of production.
  server.now += 86400;
  user->m_Timestamp.SetTime(static_cast<int>(server.now.load()));
  ClaimableDay();  // the day's first visit raises the login days
  paid.reset();
  Hub().Receive(RewardType::G, 3600, true, Paid());
  ASSERT_TRUE(Reported());
  EXPECT_EQ(paid, true);
  EXPECT_EQ(user->GetCoins(CoinType::GoldenCoin) - gold, 7200);
  EXPECT_EQ(ClaimableDay(), 3);
}

}  // namespace
