// Magic-bottle changes and what they buy, against the local game server: the
// refusals before sending, the reply's decoding, the store, the candy bar, mine
// quality, chests and chest places, and purchases in flight together.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/PlayerServerFixture.h"
#include "core/state/TSEvent.h"
#include "platform/engine/Time.h"
#include "toolkit/ToolsManager.h"

namespace {

using gameserver::Endpoint;

// Builds on the signed-in player with a new game. The helpers that look up a record use the result
// without a null check, so the ids given to them must exist in that save. Change has three
// outcomes: none when nothing went out, false when the request was refused or failed, true when it
// was taken.
class MagicBottles : public PlayerServerTest {
 protected:
  // Sends the change and waits for its answer; what the answer said, or none
  // when nothing was sent.
  std::optional<bool> Change(int magicBottle) {
    std::optional<bool> answer;
    if (!user->RequestCurrency(magicBottle, [&](bool answered) { answer = answered; })) return std::nullopt;
    EXPECT_TRUE(RunFramesUntil([&] { return answer.has_value(); }));
    return answer;
  }
  InfoState Hero(int id) { return user->GetRoleDatasByID(id)->State; }
  // Returns a reference into the live save, so tests set the starting quality through it and read
  // the result back the same way.
  int& Quality(int mine) { return user->SData->BuildingStatisticsDatas.Get(mine)->Q; }
  void Buy(int node) { user->GetInheritDatasByID(node)->S = InfoState::B; }
  // Searches all standing toasts, not just the last one, because purchases in flight together may
  // add theirs in either order.
  static bool Shown(const Toast& toast) {
    const std::vector<Toast> toasts = StandingToasts();
    return std::find(toasts.begin(), toasts.end(), toast) != toasts.end();
  }
};

TEST_F(MagicBottles, NothingIsSentForNoChangeOrASpendBeyondTheBalance) {
  // Grant talks to the server directly and not through the player state, so it leaves no toast and
  // the list is still empty for the check below.
  Grant(5);
  EXPECT_EQ(Change(0), std::nullopt);
  EXPECT_TRUE(StandingToasts().empty());
  EXPECT_EQ(Change(-6), std::nullopt);
  EXPECT_EQ(StandingToasts(), std::vector<Toast>{Error(Text(TextType::Config149))});
  EXPECT_EQ(Change(-5), true) << "exactly the balance";
  EXPECT_EQ(user->UData.MagicBottle, 0) << "the reply's user record";
  EXPECT_EQ(ServerBalance(), 0);
}

TEST_F(MagicBottles, AGainShowsItsToastAndARefusalOrFailureChangesNothing) {
  engine::Time::SetTimeScale(0);  // the toasts stay
  EXPECT_EQ(Change(10), true);
  EXPECT_EQ(user->UData.MagicBottle, 10);
  EXPECT_EQ(StandingToasts().back(), Info(Texts().GetText(TextType::Config138, 10)));

  const std::size_t toasts = StandingToasts().size();
  EXPECT_EQ(Change(-5), true);
  EXPECT_EQ(StandingToasts().size(), toasts) << "a spend shows no gain";

  server->Faults().Set(Endpoint::DelCurrency, {.ret = std::string("busy")});
  // Moving the server's clock on by 40 makes it differ from the time the player state already has,
  // so the check below can tell whether the refusal's reply was read.
  server.now += 40;
  EXPECT_EQ(Change(-5), false);
  EXPECT_EQ(user->UData.MagicBottle, 5);
  EXPECT_EQ(user->m_Timestamp.Times, server.now.load()) << "a refusal that reads still sets the clock";
  server->Faults().Set(Endpoint::DelCurrency, {.status = 502});
  EXPECT_EQ(Change(-5), false);
  EXPECT_EQ(user->UData.MagicBottle, 5);
}

TEST_F(MagicBottles, TwoStorePurchasesInFlightEachDeliverTheirOwnHero) {
  // The prices add up to exactly 600, so both purchases must be charged for the balance to end at
  // 0.
  Grant(600);
  engine::Time::SetTimeScale(0);  // the toasts stay
  // The return value is false although the purchase starts, and it is false for an unknown row
  // too, so the test judges by the hero's state.
  EXPECT_FALSE(user->UseMagicBottle(1));  // hero 105 for 100
  EXPECT_FALSE(user->UseMagicBottle(2));  // hero 106 for 500
  ASSERT_TRUE(RunFramesUntil([&] { return Hero(105) == InfoState::U && Hero(106) == InfoState::U; }));
  EXPECT_EQ(Hero(105), InfoState::U);
  EXPECT_EQ(Hero(106), InfoState::U);
  EXPECT_EQ(ServerBalance(), 0);
  EXPECT_EQ(std::count(raised.begin(), raised.end(), "CurrencyChange"), 2);
  const std::string name105 = GameConfig::Instance->m_RolesConfig->GetRoleInfosByID(105)->GetName();
  EXPECT_TRUE(Shown(Info(Texts().GetText(TextType::Config145, name105))));
  EXPECT_EQ(user->SData->DataOrder, 2) << "each delivery uploads the save";
}

TEST_F(MagicBottles, ARefusedOrFailedPurchaseDeliversNothing) {
  Grant(600);
  for (gameserver::Fault fault : {gameserver::Fault{.ret = std::string("busy")}, gameserver::Fault{.status = 500}}) {
    server->Faults().Set(Endpoint::DelCurrency, fault);
    user->UseMagicBottle(1);
    // A failed purchase changes nothing one could wait for, so the test waits until no routine
    // runs before it checks that the hero is still N.
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Hero(105), InfoState::N);
    EXPECT_EQ(user->SData->DataOrder, 0);
  }
  EXPECT_TRUE(raised.empty());
  EXPECT_FALSE(user->UseMagicBottle(99)) << "no such row";
}

TEST_F(MagicBottles, StoreRowsOfAMonsterAndOfProductionSecondsDeliverThem) {
  CurrencyConfig& store = *GameConfig::Instance->m_CurrencyConfig;
  store.InitStore(6, "怪兽", -3, CommodityType::Monster, 2002, StoreType::Store1);
  store.InitStore(7, "金币", -2, CommodityType::Coin, 600, StoreType::Store1);
  user->SData->BuildingsProduceSum = 2.5;
  const double gold = user->GetCoins(CoinType::GoldenCoin);
  // Covers both added rows exactly, 3 for the monster and 2 for the coins. The coin row stands for
  // 600 seconds at a production of 2.5 a second, which makes the 1500 expected below.
  Grant(5);
  engine::Time::SetTimeScale(0);  // the toasts stay
  user->UseMagicBottle(6);
  user->UseMagicBottle(7);
  // The reference is kept while frames run, so the wait sees the live record change. It waits for
  // both deliveries because they come from separate requests.
  MonsterStatisticsData& form = *user->GetMonsterStatisticsDataByID(2002, 0);
  ASSERT_TRUE(RunFramesUntil([&] { return form.S == InfoState::U && user->GetCoins(CoinType::GoldenCoin) > gold; }));
  EXPECT_EQ(user->GetCoins(CoinType::GoldenCoin) - gold, 1500);
  const std::string monster = GameConfig::Instance->m_MonstersConfig->GetMonsterInfosByID(2002)->GetName();
  EXPECT_TRUE(Shown(Info(Texts().GetText(TextType::Config141, monster))));
  EXPECT_TRUE(Shown(Info(Texts().GetText(TextType::Config142, ToolsManager::NumFormat(1500)))));
}

TEST_F(MagicBottles, TheCandyBarRunsAnHourOfServerTime) {
  Grant(2);
  EXPECT_TRUE(user->BuyCandyBar(-2));
  ASSERT_TRUE(RunFramesUntil([&] { return user->SData->CandyBarStartTimer != 0; }));
  // The field holds a moment one hour ahead of the server time, so it marks the end of the run.
  EXPECT_EQ(user->SData->CandyBarStartTimer, user->GetTime() + 3600);
  EXPECT_EQ(raised.back(), "CandyBarChange");
  EXPECT_EQ(user->UData.MagicBottle, 0);
}

TEST_F(MagicBottles, AQualityCapIsTenAndTenMoreForEachBoughtNodeOfTheMine) {
  struct Case {
    int mine;
    std::vector<int> bought;
    int cap;
  };
  const Case cases[] = {
      {1001, {7190, 7228}, 10},  // the miners have no quality nodes
      {1002, {7190}, 20},        {1002, {7190, 7228, 7299}, 40},
      {1016, {7204, 7242}, 30},  {1016, {7242}, 20},
      {1020, {7204}, 10},        // another mine's node
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mine);
    // The cases share one save, so all nodes are reset first. Without this, mine 1016 with 7242
    // alone would still count 7204 from the case before and give 30, not 20.
    for (auto& [id, node] : *user->GetInheritDatas()) node.S = InfoState::N;
    for (int node : c.bought) Buy(node);
    EXPECT_EQ(user->GetBuildingQualityMax(c.mine), c.cap);
  }
}

TEST_F(MagicBottles, AQualityStepCostsQPlusOneAndStopsAtTheCap) {
  Buy(7204);
  Buy(7242);
  // With its two nodes bought, the cap of this mine is 10 + 2 * 10 = 30, so it already stands at
  // the limit. The refusal takes no bottles: the 8 are needed in full below.
  Quality(1016) = 30;
  Grant(8);
  EXPECT_FALSE(user->BuyQuality(1016));
  EXPECT_EQ(StandingToasts(), (std::vector<Toast>{{Text(TextType::Config84), Text(TextType::Config85)}}));
  EXPECT_EQ(engine::EngineControl::RunningRoutineCount(), 0) << "nothing was sent";

  Quality(1004) = 7;
  engine::Time::SetTimeScale(0);  // the toasts stay
  EXPECT_TRUE(user->BuyQuality(1004));
  ASSERT_TRUE(RunFramesUntil([&] { return Quality(1004) == 8; }));
  EXPECT_EQ(user->UData.MagicBottle, 0) << "quality 7 cost 8";
  const std::string mine = GameConfig::Instance->m_BuildingsConfig->GetBuildingInfosByID(1004)->GetName();
  EXPECT_EQ(StandingToasts().back(), (Toast{Text(TextType::Config83), Texts().GetText(TextType::Config87, mine, 8)}));
  // The step from 8 to 9 would cost 9 and the balance is 0. True therefore doesn't mean that the
  // purchase went through, just that the cap didn't stop it.
  EXPECT_TRUE(user->BuyQuality(1004)) << "too few bottles: the refusal toast, and still true";
  EXPECT_EQ(StandingToasts().back(), Error(Text(TextType::Config149)));
}

TEST_F(MagicBottles, TwoQualityPurchasesInFlightEachRaiseTheirOwnMine) {
  // Both mines start at quality 0, so each step costs 1 and the two bottles are used up.
  Grant(2);
  EXPECT_TRUE(user->BuyQuality(1002));
  EXPECT_TRUE(user->BuyQuality(1003));
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Quality(1002), 1);
  EXPECT_EQ(Quality(1003), 1);
  EXPECT_EQ(ServerBalance(), 0);
}

TEST_F(MagicBottles, ChangesInFlightTogetherEndOnTheBalanceTheServerEndedOn) {
  // The first change is served at once but its answer leaves late: the second,
  // if it went beside it, would be served and answered first, and the late answer
  // would then bring back the balance before the second change.
  server->Faults().Set(Endpoint::DelCurrency, {.answerDelayMs = 300, .times = 1});
  std::vector<bool> answers;
  ASSERT_TRUE(user->RequestCurrency(10, [&](bool answered) { answers.push_back(answered); }));
  // True here means the change was accepted, even while the one before it still waits for its
  // answer.
  ASSERT_TRUE(user->RequestCurrency(5, [&](bool answered) { answers.push_back(answered); }));
  ASSERT_TRUE(Settled());
  EXPECT_EQ(answers, (std::vector<bool>{true, true}));
  // The changes add up to 0 + 10 + 5. Had the first reply been applied last, the balance would
  // read 10.
  EXPECT_EQ(user->UData.MagicBottle, 15);
  EXPECT_EQ(ServerBalance(), 15);
}

TEST_F(MagicBottles, AReplyWhoseHandlerEndsThePlayerStateSendsNothingAfterIt) {
  bool heard = false;
  ASSERT_TRUE(user->RequestCurrency(10, [&](bool) {
    heard = true;
    // Ends the player state from inside its own reply handler, while the second change is still
    // waiting. The flag is set before this, so the handler has nothing left to do afterwards.
    engine::DestroyImmediate(&user->gameObject());
  }));
  ASSERT_TRUE(user->RequestCurrency(5, [](bool) { ADD_FAILURE() << "sent after the player state ended"; }));
  ASSERT_TRUE(RunFramesUntil([&] { return heard; }));
  // The object is gone, so the pointer is cleared. Settled and ServerBalance don't use it and
  // still work; a balance of 10 shows that the second change didn't reach the server.
  user = nullptr;
  ASSERT_TRUE(Settled());
  EXPECT_EQ(ServerBalance(), 10);
}

TEST_F(MagicBottles, AChestPlaceCostsTenForEveryTwelveCommonOrEightRarePlaces) {
  struct Case {
    int kind;
    int places;
    int price;
  };
  // The price is 10 for each full group of places, rounded down: 23 common places hold one group
  // of 12 and cost 10, 24 hold two and cost 20, 11 hold none and cost 0. Kind 3 reads ChestMaxNum2
  // and is priced like kind 2.
  const Case cases[] = {{1, 12, 10}, {1, 23, 10}, {1, 24, 20}, {1, 11, 0}, {2, 8, 10}, {2, 15, 10}, {2, 16, 20}, {3, 16, 20}};
  for (const Case& c : cases) {
    (c.kind == 1 ? user->SData->ChestMaxNum1 : user->SData->ChestMaxNum2) = c.places;
    EXPECT_EQ(user->GetChestNumMagicBottle(c.kind), c.price) << c.kind << " at " << c.places;
  }
}

TEST_F(MagicBottles, AChestPlaceIsAddedOnceThePriceIsTakenAndRefusedWithTooFewBottles) {
  // At 23 places the next one costs 10, so 9 bottles are one short and the later Grant(1) makes up
  // the price exactly.
  user->SData->ChestMaxNum1 = 23;
  Grant(9);
  EXPECT_FALSE(user->BuyChestMaxNum(1));
  // This refusal stands under the information title, while the one from RequestCurrency uses the
  // error title.
  EXPECT_EQ(StandingToasts(), std::vector<Toast>{Info(Text(TextType::Config149))});
  Grant(1);
  EXPECT_TRUE(user->BuyChestMaxNum(1));
  ASSERT_TRUE(Settled());
  EXPECT_EQ(user->SData->ChestMaxNum1, 24);
  EXPECT_EQ(user->SData->ChestMaxNum2, 8);
  EXPECT_EQ(ServerBalance(), 0);
}

TEST_F(MagicBottles, AChestCostsOneOrFiveBottles) {
  // Six bottles pay for one chest at five and one at one, so a final balance of 0 shows that both
  // were charged.
  Grant(6);
  EXPECT_TRUE(user->BuyChestNum(2));
  EXPECT_TRUE(user->BuyChestNum(7));  // any other kind buys a common chest
  ASSERT_TRUE(Settled());
  EXPECT_EQ(ServerBalance(), 0);
}

}  // namespace
