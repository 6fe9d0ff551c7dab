/*
 * Follows gold into and out of the balance: SBCoins for income, ReduceCoins for spending, and the
 * settlement calls that pay for a played second. Income also feeds a running sum, the gold history
 * and the counter of its source, and the history decides the magic coins of the next ascension.
 * The tests write the save directly, make a call, then read the save and the events collected in
 * heard.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/EconomyFixture.h"
#include "toolkit/ToolsManager.h"
#include "ui/UiRootFixture.h"

namespace {

class GoldTest : public EconomyTest {
 protected:
  // Takes the balances of all coin types in the map's order, so one comparison notices a change in
  // any of them.
  std::vector<double> Balances() {
    std::vector<double> balances;
    for (const auto& [type, balance] : Save().Coins) balances.push_back(balance);
    return balances;
  }
};

TEST_F(GoldTest, IncomeOfAnotherKindOrOfNoPositiveAmountChangesNothing) {
  SetGold(50);
  const std::vector<double> before = Balances();
  const double history = Save().GoldenCoinHistory;
  struct Case {
    CoinType type;
    double val;
  };
  // The first two rows have a good amount of the wrong kind, the others the right kind with a bad
  // amount. NaN compares false with everything, so a guard written as "val <= 0" would let it
  // through.
  const Case cases[] = {{CoinType::MagicCoinRound, 5}, {CoinType::GoldenCoinSum, 5}, {CoinType::GoldenCoin, 0},
                        {CoinType::GoldenCoin, -3},    {CoinType::GoldenCoin, std::nan("")}};
  for (const Case& c : cases) user->SBCoins(99, c.type, c.val);
  EXPECT_EQ(Balances(), before);
  EXPECT_EQ(Save().GoldenCoinHistory, history);
  EXPECT_TRUE(heard.empty());
}

TEST_F(GoldTest, IncomeGrowsTheBalancesAndTheCounterOfItsSource) {
  user->SBCoins(1003, CoinType::GoldenCoin, 10);
  user->SBCoins(2002, CoinType::GoldenCoin, 20);
  user->SBCoins(2009, CoinType::GoldenCoin, 40);  // the strip's monster has no counter here
  user->SBCoins(99, CoinType::GoldenCoin, 30);
  // 10 + 20 + 40 + 30: the balance takes income from every source, whether or not it has a
  // counter.
  EXPECT_EQ(Gold(), 100);
  EXPECT_EQ(Save().Coins.at(CoinType::GoldenCoinSum), 100);
  EXPECT_EQ(Save().GoldenCoinHistory, 100);
  EXPECT_EQ(Mine(1003).LCO, 10);
  EXPECT_EQ(Save().MonsterDatas.at(2002).LCO, 20);
  EXPECT_EQ(Save().MonsterDatas.at(2009).LCO, 0);
  EXPECT_EQ(user->GetGoldenCoinBuildingsRound(0), 10);
  EXPECT_EQ(user->GetGoldenCoinMonstersRound(0), 20);
  EXPECT_EQ(Heard("GoldenCoinChange"), 4) << "one event per income";
  EXPECT_EQ(Save().Coins.at(CoinType::GoldenValentinesDay), 0) << "no season is open";
}

TEST_F(GoldTest, EveryIncomeWorksOutTheMagicCoinsOfTheNextAscension) {
  struct Case {
    double history, magicHistory, round;
  };
  // (8e12 / 1e12)^(1/3) = 2; the cube root is never below the coins already granted.
  const Case cases[] = {{8e12, 0, 2}, {8e12, 3, 0}, {27e12, 1, 2}, {0.5e12, 0, 0}};
  // For {27e12, 1} the root is 3, less 1 already granted, so 2. For {8e12, 3} it would be 2 - 3,
  // which is held at 0. For 0.5e12 the root is about 0.79, which gives no whole coin.
  for (const Case& c : cases) {
    Save().GoldenCoinHistory = c.history;
    Save().MagicCoinHistory = c.magicHistory;
    user->SBCoins(99, CoinType::GoldenCoin, 1);
    EXPECT_EQ(Save().Coins.at(CoinType::MagicCoinRound), c.round) << c.history << " " << c.magicHistory;
  }
  Save().GoldenCoinHistory = 27e12;
  EXPECT_EQ(user->GetSumMagicCoin(), 3);
  EXPECT_EQ(user->GetSumMagicCoinExp(), 0);
  Save().GoldenCoinHistory = 12.5e12;  // 2.3208
  // The part of the root beyond its whole coins, here the cube root of 12.5 less 2.
  EXPECT_NEAR(user->GetSumMagicCoinExp(), 0.3208, 1e-4);
}

// An exact cube of coins is worth its whole root, a gold short of it one coin less.
TEST_F(GoldTest, TheMagicCoinsOfExactCubesAreTheirWholeRoot) {
  // A computed cube root can land a hair below the whole number, and floor would then cost a coin.
  // Every root up to 1000 is tried for that.
  for (int whole = 1; whole <= 1000; ++whole) {
    const double n = whole;
    Save().GoldenCoinHistory = n * n * n * 1e12;
    EXPECT_EQ(std::floor(user->GetSumMagicCoin()), n) << whole;
    EXPECT_GE(user->GetSumMagicCoinExp(), 0) << whole;
    EXPECT_LT(user->GetSumMagicCoinExp(), 1e-9) << whole;
    // The largest double below the cube: rounding up towards whole roots must not reach this far.
    Save().GoldenCoinHistory = std::nextafter(n * n * n * 1e12, 0.0);
    EXPECT_EQ(std::floor(user->GetSumMagicCoin()), n - 1) << whole << " less a hair";
    EXPECT_LT(user->GetSumMagicCoinExp(), 1) << whole;
  }
  // The income of 1 completes 64e12, whose root is 4. It must be added to the history before the
  // coins are worked out, or the result would be 3.
  Save().GoldenCoinHistory = 64e12 - 1;
  Save().MagicCoinHistory = 0;
  user->SBCoins(99, CoinType::GoldenCoin, 1);
  EXPECT_EQ(Save().Coins.at(CoinType::MagicCoinRound), 4);
}

TEST_F(GoldTest, SpendingTakesExactlyTheBalanceAndRefusesZeroOrMore) {
  SetGold(12.5);
  EXPECT_FALSE(user->ReduceCoins(CoinType::GoldenCoin, 0));
  EXPECT_FALSE(user->ReduceCoins(CoinType::GoldenCoin, -1));
  EXPECT_FALSE(user->ReduceCoins(CoinType::GoldenCoin, 12.50001));
  EXPECT_FALSE(user->ReduceCoins(CoinType::GoldenCoinSum, 1));
  EXPECT_TRUE(heard.empty());
  // Spending the whole balance is allowed; only more than it is refused.
  EXPECT_TRUE(user->ReduceCoins(CoinType::GoldenCoin, 12.5));
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Heard("GoldenCoinChange"), 1);
  EXPECT_EQ(Save().Coins.at(CoinType::GoldenBusinessFestival), 0) << "no season is open";
}

TEST_F(GoldTest, TheInstantGrantSourceAnnouncesItsGold) {
  user->SetSettingsByType(SettingType::Language, 2);
  CreateUIRoot();
  user->SBCoins(99, CoinType::GoldenCoin, 5);
  EXPECT_TRUE(StandingToasts().empty()) << "other sources are silent";
  user->SBCoins(119, CoinType::GoldenCoin, 1500);
  EXPECT_EQ(StandingToasts(), (std::vector<Toast>{{"Message", "+ gold coins: " + ToolsManager::NumFormat(1500)}}));
  runner.RunFor(2.1);
  EXPECT_TRUE(StandingToasts().empty()) << "for two seconds";
}

TEST_F(GoldTest, ThePlayedSecondPaysTheExperienceAndEveryProducingMine) {
  Save().ExpProduceSum = 3;
  SetLevel(1002, 4);
  Mine(1002).CO = 16;
  SetLevel(1005, 1);
  Mine(1005).CO = 888;
  Mine(1007).CO = 50;  // level 0: not paid whatever it holds
  SetLevel(1008, 2);   // nothing produced yet
  user->SettlementBuildingsCoin();
  EXPECT_EQ(Save().PlayerExp, 3);
  // 16 + 888: neither the 50 held by the mine at level 0 nor the mine without output adds
  // anything.
  EXPECT_EQ(Gold(), 904);
  EXPECT_EQ(Mine(1002).LCO, 16);
  EXPECT_EQ(Mine(1005).LCO, 888);
  EXPECT_EQ(Mine(1007).LCO, 0);
  EXPECT_EQ(Heard("GoldenCoinChange"), 2) << "one per paid mine, none for medals that pay nothing";
}

TEST_F(GoldTest, TheChallengeBoostsMultiplyThePotionAndHamOutput) {
  Save().BluePotion2ProduceSum = 4;
  Save().GreenPotion2ProduceSum = 2;
  Save().HamProduceSum = 10;
  struct Case {
    int matchTimer, magicCoinTimer;
    double ham;
  };
  // A running timer multiplies by 1.5 and two by 2.25, so 10 becomes 22.5. How much time is left
  // makes no difference.
  const Case cases[] = {{0, 0, 10}, {5, 0, 15}, {0, 1, 15}, {3, 9, 22.5}};
  for (const Case& c : cases) {
    // Starting from 0 makes the checks read one settlement alone.
    Save().Ham = Save().BluePotion2 = Save().GreenPotion2 = 0;
    Save().GameMatchTimer = c.matchTimer;
    Save().GameMatchMagicCoinTimer = c.magicCoinTimer;
    user->SettlementMatchOutput();
    EXPECT_EQ(Save().Ham, c.ham);
    // c.ham / 10 is the factor of the case: at 22.5 it is 2.25, which makes 9 and 4.5 potions.
    EXPECT_EQ(Save().BluePotion2, 4 * c.ham / 10);
    EXPECT_EQ(Save().GreenPotion2, 2 * c.ham / 10);
  }
}

}  // namespace
