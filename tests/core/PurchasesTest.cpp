/*
 * Checks what buying mine levels, buffs, inherit nodes and seasons does to the player's balance,
 * to the record bought and to production. The tests set gold, states and config rows through the
 * fixture's helpers, call the buy methods on user, then read the balance, the records and the
 * events collected in heard. A purchase only starts production again, so a test that looks at a
 * mine's CO or at the total calls FinishProduction first. A refused purchase has to leave the
 * balance as it was.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/EconomyFixture.h"
#include "toolkit/ToolsManager.h"
#include "ui/BuffsView.h"
#include "ui/UiRootFixture.h"

namespace {

class PurchasesTest : public EconomyTest {
 protected:
  // A buff record goes from N (not for sale yet) through U (for sale) to B (bought); the tests set
  // a state directly to skip the conditions that would lead to it.
  InfoState BuffState(int id) { return Save().BuffDatas.at(id).S; }
  void SetBuffState(int id, InfoState state) { Save().BuffDatas.at(id).S = state; }
};

TEST_F(PurchasesTest, MineLevelsChargeTheWholeGoldOfTheirPriceAndBuffsTheFraction) {
  MineRow(1001).BuyPro = 0.85;
  const double price = hub->GetBuildingsBuyCoin(1001, 0, 1);
  ASSERT_GT(price, 12.5);
  ASSERT_LT(price, 13);
  // The gold lies between the whole part of the price, 12, and the full price of about 12.7, so
  // the purchase passes only if the affordability check drops the fraction as well as the charge.
  SetGold(12.5);
  EXPECT_TRUE(user->BuyBuildingLevel(1001, 1));
  EXPECT_EQ(Gold(), 0.5) << "12.7 charges 12";
  EXPECT_EQ(Mine(1001).L, 1);

  BuffRow(3001).BuyCoin = 12.7;
  SetBuffState(3001, InfoState::U);
  SetGold(12.5);
  EXPECT_FALSE(user->BuyBuff(3001, true)) << "a buff charges its fraction";
  EXPECT_EQ(Gold(), 12.5);
  // The same 12.7 is now taken in full: 20 - 12.7 = 7.3.
  SetGold(20);
  EXPECT_TRUE(user->BuyBuff(3001, true));
  EXPECT_DOUBLE_EQ(Gold(), 7.3);
}

TEST_F(PurchasesTest, AMinePurchaseIsRefusedWithoutRecordGoldOrLevels) {
  SetGold(1e6);
  EXPECT_FALSE(user->BuyBuildingLevel(1021, 1));
  EXPECT_FALSE(user->BuyBuildingLevel(1002, 0)) << "no levels cost nothing, which is refused";
  EXPECT_FALSE(user->BuyBuildingLevel(1002, -2));
  SetGold(1);
  EXPECT_FALSE(user->BuyBuildingLevel(1002, 1));
  EXPECT_EQ(Mine(1002).L, 0);
  EXPECT_EQ(Gold(), 1);
  // None of the refusals may announce a change, since listeners would refresh for a purchase that
  // did not happen.
  EXPECT_TRUE(heard.empty());
}

TEST_F(PurchasesTest, AMinePurchaseRestartsProduction) {
  SetGold(1000);
  ASSERT_TRUE(user->BuyBuildingLevel(1002, 2));
  FinishProduction();
  // Two levels at 4 a second each. The test never starts a calculation itself, so the 8 can only
  // come from the run the purchase started.
  EXPECT_EQ(Mine(1002).CO, 8);
  EXPECT_EQ(Save().BuildingsProduceSum, 8);
  EXPECT_EQ(Heard("GoldenCoinChange"), 1);
}

TEST_F(PurchasesTest, WithTheMinersNodeTheBuffPricesFollowFromLevel100On) {
  BuyNode(7131);
  SetGold(1e30);
  SetLevel(1002, 94);
  std::vector<int> raised;
  for (int level = 95; level <= 101; ++level) {
    // Cleared before each purchase, so every entry of raised counts the events of one level alone.
    heard.clear();
    ASSERT_TRUE(user->BuyBuildingLevel(1002, 1));
    raised.push_back(Heard("buffTotalPriceChange"));
  }
  // The entries stand for levels 95 to 101; the sixth is the purchase that reaches level 100, the
  // first one to raise the event.
  EXPECT_EQ(raised, (std::vector<int>{0, 0, 0, 0, 0, 1, 1}));
}

TEST_F(PurchasesTest, TheHalfGoldBuffPaysHalfOfWhatIsLeftWithTheGoldToast) {
  user->SetSettingsByType(SettingType::Language, 2);
  CreateUIRoot();
  BuffRow(6225).BuyCoin = 200;
  SetBuffState(6225, InfoState::U);
  SetGold(1000);
  EXPECT_TRUE(user->BuyBuff(6225, true));
  // The price goes first and the half is taken from the rest: 1000 - 200 = 800, plus 400 is 1200.
  // Half of the balance before the charge would have given 1300.
  EXPECT_EQ(Gold(), 1200);
  EXPECT_EQ(BuffState(6225), InfoState::B);
  EXPECT_EQ(StandingToasts(), (std::vector<Toast>{{"Message", "+ gold coins: " + ToolsManager::NumFormat(400)}}));
}

TEST_F(PurchasesTest, InstantGrantsPayMinutesOfProductionOrAShareOfTheGold) {
  struct Case {
    int buff;
    double gold, left;
  };
  // Prices: the fixed-time buffs cost minutes of production; the others 1 each
  // (6518's price is set to 1 here).
  BuffRow(6518).BuyCoin = 1;
  // At 10 gold a second a minute is worth 600, so 70401 costs one minute and pays ten, and 70405
  // costs 30 minutes and pays 60. The shares apply after the charge: 6251 turns 11 into 10 and
  // then 15, and 6518 turns 101 into 100 and then 105. 70654 ends with none of its 6000 gold left.
  const Case cases[] = {
      {70401, 1000, 1000 - 600 + 6000},     {70402, 2000, 2000 - 1200 + 9000},   {70403, 10000, 10000 - 2400 + 12000},
      {70404, 10000, 10000 - 6000 + 18000}, {70405, 20000, 20000 - 18000 + 36000}, {6226, 10, 10 - 1 + 36000},
      {6252, 10, 10 - 1 + 36000},           {6251, 11, 10 * 1.5},                  {6518, 101, 100 * 1.05},
      {70654, 6000, 0},
  };
  for (const Case& c : cases) {
    // 10 gold a second (the restart of production after each purchase would
    // write the 0 of a save without mine levels).
    Save().BuildingsProduceSum = 10;
    SetGold(c.gold);
    // Set again for every case because only a buff in state U passes the check that the true flag
    // asks for.
    SetBuffState(c.buff, InfoState::U);
    EXPECT_TRUE(user->BuyBuff(c.buff, true)) << c.buff;
    EXPECT_DOUBLE_EQ(Gold(), c.left) << c.buff;
  }
}

TEST_F(PurchasesTest, TheFlagDecidesWhetherTheBuffMustBeForSale) {
  SetGold(1000);
  BuffRow(3001).BuyCoin = 100;
  for (InfoState state : {InfoState::N, InfoState::B}) {
    SetBuffState(3001, state);
    EXPECT_FALSE(user->BuyBuff(3001, true)) << engine::EnumToName(state);
  }
  EXPECT_EQ(Gold(), 1000);
  EXPECT_FALSE(user->BuyBuff(2999, false)) << "no record";
  // With the flag false a buff in state N is sold too, but the price is still charged and the
  // record must still exist, as the refusal of 2999 shows.
  SetBuffState(3001, InfoState::N);
  EXPECT_TRUE(user->BuyBuff(3001, false));
  EXPECT_EQ(Gold(), 900);
  EXPECT_EQ(BuffState(3001), InfoState::B);
}

TEST_F(PurchasesTest, ABoughtBuffTakesEffectAtOnceAndRestartsProduction) {
  SetLevel(1001, 10);
  SetGold(1000);
  SetBuffState(3001, InfoState::U);  // mine 1001's output x 2
  ASSERT_TRUE(user->BuyBuff(3001, true));
  EXPECT_EQ(MineRow(1001).LevelPro, 2);
  FinishProduction();
  // 0.1 x 10 levels = 1, doubled by the LevelPro that the purchase wrote into the mine's config
  // row.
  EXPECT_EQ(Mine(1001).CO, 2);
}

TEST_F(PurchasesTest, AnInheritNodeCostsMagicCoinsAndWaitsForTheNextRecalculation) {
  Save().MagicCoinCurrent = 1;
  // A copy of every effect value, in the map's own order, to compare with the same walk after the
  // purchases: a bought node must not change an effect value by itself.
  const std::vector<double> before = [&] {
    std::vector<double> values;
    for (const auto& [type, slot] : user->EffectDataValue) values.push_back(slot.Data);
    return values;
  }();
  EXPECT_FALSE(user->BuyInherit(7002)) << "locked";
  EXPECT_TRUE(user->BuyInherit(7001));
  EXPECT_EQ(Save().MagicCoinCurrent, 0);
  EXPECT_EQ(Save().InheritDatas.at(7001).S, InfoState::B);
  EXPECT_EQ(Save().InheritDatas.at(7002).S, InfoState::U) << "the tree is checked again";
  EXPECT_FALSE(user->BuyInherit(7001)) << "already bought";
  // Node 7002 is unlocked by now, so this refusal comes from the empty balance and not from the
  // lock that the first attempt met.
  EXPECT_FALSE(user->BuyInherit(7002)) << "999 magic coins short";
  EXPECT_FALSE(user->BuyInherit(6999));
  std::vector<double> after;
  for (const auto& [type, slot] : user->EffectDataValue) after.push_back(slot.Data);
  EXPECT_EQ(after, before);
}

TEST_F(PurchasesTest, ASeasonOpensForItsGold) {
  SetGold(100);
  EXPECT_TRUE(user->BuySeason(9005, 60));
  EXPECT_EQ(Gold(), 40);
  EXPECT_EQ(Save().GetGameData(GameDataType::GameSeason), 9005);
  // The 40 left do not cover a second 60, and the refused season must not replace the one already
  // open.
  EXPECT_FALSE(user->BuySeason(9007, 60));
  EXPECT_EQ(Save().GetGameData(GameDataType::GameSeason), 9005);
}

TEST_F(PurchasesTest, MineLevelsAreSoldBackForNothing) {
  SetLevel(1003, 5);
  SetGold(7);
  EXPECT_FALSE(user->SellBuildingLevel(1003, 6));
  EXPECT_FALSE(user->SellBuildingLevel(1021, 1));
  // Selling exactly the levels held is allowed and brings the mine to 0; one more than held was
  // refused above, so a level cannot become negative.
  EXPECT_TRUE(user->SellBuildingLevel(1003, 5));
  EXPECT_EQ(Mine(1003).L, 0);
  EXPECT_EQ(Gold(), 7);
}

TEST_F(PurchasesTest, FeaturesUnlockTheirBuffsAndTheQueriesReadTheStates) {
  // The shop is created before the unlock, so the check below looks for the buff in a shop that is
  // already standing.
  const BuffsView* shop = CreateUIRoot({ViewType::BuffsView})->GetBuffsView();
  EXPECT_EQ(user->FunctionUnlockedBuff(6201), InfoState::U);
  EXPECT_TRUE(shop->GetContentDic().contains(6201));
  SetBuffState(6202, InfoState::B);
  EXPECT_EQ(user->FunctionUnlockedBuff(6202), InfoState::B);
  // An id without a record answers N here, yet CheckBuffNotUnlocked below answers false for the
  // same id, so the two queries do not agree on missing buffs.
  EXPECT_EQ(user->FunctionUnlockedBuff(2999), InfoState::N);
  EXPECT_TRUE(user->CheckBuffBuy(6202));
  EXPECT_FALSE(user->CheckBuffBuy(6201));
  EXPECT_TRUE(user->CheckBuffNotUnlocked(6203));
  EXPECT_FALSE(user->CheckBuffNotUnlocked(6201));
  EXPECT_FALSE(user->CheckBuffNotUnlocked(2999));
  EXPECT_EQ(user->GetBuffDatas()->size(), static_cast<std::size_t>(hub->m_BuffsConfig->GetCount()));

  EXPECT_EQ(user->GetAchievementDatasByType(UnlockType::Empty), nullptr);
  auto* logins = user->GetAchievementDatasByType(UnlockType::CumulativeLogin);
  ASSERT_NE(logins, nullptr);
  // The states are written directly, one U and one B; the count takes in both, so claiming an
  // achievement does not lower it.
  logins->AtIndex(0)->second.S = InfoState::U;
  logins->AtIndex(1)->second.S = InfoState::B;
  EXPECT_EQ(user->GetAchievementDatasCount(), 2) << "reached and claimed";
}

}  // namespace
