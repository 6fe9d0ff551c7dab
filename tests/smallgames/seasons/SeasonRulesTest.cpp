// The season rules with their draws scripted: rolls that unlock, once-per-ascension
// drops that buy, the thresholds of experience, festival coins and mine levels, the
// level-up chain and the lucky cat's purchase hook.
#include <gtest/gtest.h>

#include "platform/feedback/GameEventBus.h"
#include "smallgames/seasons/SeasonsFixture.h"

namespace {

// Drives the season rules with fixed random draws and saved values, then compares buff states,
// drop markers, gold and return values. A roll reads its chance first and its pick second, so
// scripted draws come in pairs, and a missed chance leaves the pick unread. The fixture also
// counts purchase events, which separates a drop or level-up that buys from a roll that merely
// unlocks. Most tests open a season by writing its id into the save, so no opening price is paid.
class SeasonRulesTest : public SeasonsTest {
 protected:
  void SetUp() override {
    SeasonsTest::SetUp();
    // The handler captures this and counts one event name only; other events on the bus leave the
    // counter alone.
    bought.Start([this](const engine::GameEvent& event) {
      if (event.EventName == "BuffsStateBuy") ++boughtEvents;
    });
  }
  void TearDown() override {
    // Stops before the base teardown, so nothing raised while the game is taken down reaches this
    // handler.
    bought.Stop();
    SeasonsTest::TearDown();
  }

  engine::GameEventSubscription bought;
  int boughtEvents = 0;
};

TEST_F(SeasonRulesTest, ARollUnlocksOneLockedBuffBelowItsChance) {
  GameFestival10013& halloween = *Games().Festival10013;
  const seasons::UpgradeList& list = halloween.GetUpgrade();
  // A draw of 0 would pass the chance, so the refusal can only come from the season being closed.
  Draws({0});
  EXPECT_FALSE(halloween.CheckBuff()) << "closed: no draw";
  OpenSeason(10013);
  // The chance is 30: a draw must be below it, so 30 misses and 29 hits.
  Draws({30});
  EXPECT_FALSE(halloween.CheckBuff());
  EXPECT_EQ(In(list, InfoState::N).size(), 8u);
  // The pick is a zero-based index into the locked buffs: with all eight locked, 3 lands on 70554
  // + 3 = 70557.
  Draws({29, 3});
  EXPECT_TRUE(halloween.CheckBuff());
  EXPECT_EQ(In(list, InfoState::U), std::vector<int>{70557}) << "the fourth locked buff";
  EXPECT_EQ(boughtEvents, 0) << "an unlock raises no event";
  // The pick is among the locked buffs only.
  SetState(70554, InfoState::B);
  // 70554 is bought and 70557 already unlocked, so index 0 now means 70555, the first buff still
  // locked.
  Draws({0, 0});
  EXPECT_TRUE(halloween.CheckBuff());
  EXPECT_EQ(In(list, InfoState::U), (std::vector<int>{70555, 70557}));
  // Nothing locked: the roll is spent.
  SetStates(list, InfoState::B);
  Draws({0, 0});
  EXPECT_FALSE(halloween.CheckBuff());
}

TEST_F(SeasonRulesTest, TheFixedChancesOfTheRolls) {
  struct Case {
    int season;
    int draw;
    bool unlocks;
  };
  // Pairs such as 19 and 20 for 10011 pin the boundary: the last draw that unlocks and the first
  // that does not. 10007 also tries both ends, 0 and 999.
  const Case cases[] = {
      {10021, 0, true},  {10021, 1, false},  {10007, 0, true},   {10007, 4, true},  {10007, 5, false},
      {10007, 999, false}, {10008, 4, true}, {10008, 5, false}, {10032, 2, true}, {10032, 3, false},
      {10011, 19, true}, {10011, 20, false}, {10009, 1, true},  {10009, 2, false},
  };
  for (const Case& c : cases) {
    OpenSeason(c.season);
    Draws({c.draw, 0});
    bool unlocked = false;
    ForEachSeason([&](auto& season) {
      if (season.GameID != c.season) return;
      // The visitor is compiled for every season type, so this check leaves out those whose
      // CheckBuff cannot be called without arguments.
      if constexpr (requires { season.CheckBuff(); }) {
        // Measured as a difference because unlocks pile up across cases: 10007 unlocks at draw 0
        // and again at draw 4.
        const std::size_t before = In(RewardList(season), InfoState::U).size();
        EXPECT_EQ(season.CheckBuff(), c.unlocks);
        unlocked = In(RewardList(season), InfoState::U).size() == before + 1;
      }
    });
    EXPECT_EQ(unlocked, c.unlocks) << c.season << " draw " << c.draw;
    // A missed roll leaves its pick unread; clearing the script keeps it out of the next case.
    engine::Random::ClearScript();
  }
}

TEST_F(SeasonRulesTest, TheChancesThatGrowWithNodesAndBuffs) {
  EXPECT_EQ(Games().Easter->GetInheritPro(), 5);
  EXPECT_EQ(Games().Halloween->GetInheritPro(), 0);
  EXPECT_EQ(Games().Christmas->GetInheritPro(), 0);
  BuyNode(7106);
  BuyBuff(6410);
  BuyBuff(6517);
  BuyNode(7108);
  BuyNode(7107);
  EXPECT_EQ(Games().Easter->GetInheritPro(), 35);
  EXPECT_EQ(Games().Halloween->GetInheritPro(), 10);
  EXPECT_EQ(Games().Christmas->GetInheritPro(), 5);
  EXPECT_EQ(Games().ChildrenDay->GetInheritPro(), 5);
  EXPECT_EQ(Games().Festival10041->GetInheritPro(), 60);
  EXPECT_EQ(Games().ValentinesDay->GetInheritPro(6801), 0);
  // The node adds 1.5 for 6801, a Valentine's Day buff, while 6901, from the Business Festival's
  // list, stays at 0.
  BuyNode(7109);
  EXPECT_EQ(Games().ValentinesDay->GetInheritPro(6801), 1.5);
  EXPECT_EQ(Games().ValentinesDay->GetInheritPro(6901), 0);

  struct Case {
    int season;
    int draw;
    bool unlocks;
  };
  // Draws below 35, 15 and 25 unlock. Easter's limit equals the 35 read from GetInheritPro above,
  // but Halloween read 10 and Christmas 5, so their limits lie 5 and 20 higher than that figure.
  const Case cases[] = {{9004, 34, true}, {9004, 35, false}, {9006, 14, true}, {9006, 15, false},
                        {9003, 24, true}, {9003, 25, false}};
  for (const Case& c : cases) {
    OpenSeason(c.season);
    Draws({c.draw, 0});
    bool result = false;
    if (c.season == 9004) result = Games().Easter->CheckBuff();
    if (c.season == 9006) result = Games().Halloween->CheckBuff();
    if (c.season == 9003) result = Games().Christmas->CheckBuff();
    EXPECT_EQ(result, c.unlocks) << c.season << " draw " << c.draw;
    engine::Random::ClearScript();
  }
}

TEST_F(SeasonRulesTest, ADropBuysOneBuffOncePerAscension) {
  GameFestival10016& diamonds = *Games().Festival10016;
  const seasons::UpgradeList& list = diamonds.GetUpgrade();
  SetGold(100);
  // A drop writes the current ascension count into the bought buff's BuffNum entry, so 2 is the
  // marker expected on 70588 below.
  Save().MagicArrayNum = 2;
  OpenSeason(10016);
  Draws({20});
  EXPECT_FALSE(diamonds.CheckBuff()) << "20 in 100: r 20 misses";
  Draws({19, 2});
  EXPECT_TRUE(diamonds.CheckBuff());
  EXPECT_EQ(In(list, InfoState::B), std::vector<int>{70588});
  EXPECT_EQ(Save().BuffNum.at(70588), 2);
  EXPECT_LT(Gold(), 100) << "bought at its catalogue price";
  EXPECT_EQ(boughtEvents, 1);

  // The list is spent until the ascension count grows.
  Draws({0, 0});
  EXPECT_FALSE(diamonds.CheckBuff());
  EXPECT_EQ(In(list, InfoState::B).size(), 1u);
  // The marker on 70588 is still 2, now below the count of 3, so it no longer blocks the list. The
  // next pick, index 0 among the unbought buffs, is 70586.
  Save().MagicArrayNum = 3;
  Draws({0, 0});
  EXPECT_TRUE(diamonds.CheckBuff());
  EXPECT_EQ(In(list, InfoState::B), (std::vector<int>{70586, 70588}));
  EXPECT_EQ(boughtEvents, 2);
}

TEST_F(SeasonRulesTest, EarlierAscensionsMarkersDoNotBlock) {
  SetGold(100);
  OpenSeason(10016);
  Save().MagicArrayNum = 6;
  Save().BuffNum.at(70586) = 3;
  // The rule compares markers with the current count: 5 is just below 6 and does not block. With
  // 70586 and 70587 bought, pick 1 skips 70588 and lands on 70589, which is then marked 6.
  Save().BuffNum.at(70587) = 5;
  SetState(70586, InfoState::B);
  SetState(70587, InfoState::B);
  Draws({0, 1});
  EXPECT_TRUE(Games().Festival10016->CheckBuff());
  EXPECT_EQ(State(70589), InfoState::B);
  EXPECT_EQ(Save().BuffNum.at(70589), 6);
}

TEST_F(SeasonRulesTest, ADropWithNothingToGiveBuysNothing) {
  SetGold(100);
  OpenSeason(10041);
  const seasons::UpgradeList& list = Games().Festival10041->GetUpgrade();
  SetStates(list, InfoState::B);
  Draws({0, 0});
  EXPECT_FALSE(Games().Festival10041->CheckBuff());
  EXPECT_EQ(Gold(), 100);
  EXPECT_EQ(boughtEvents, 0);

  // A pick without a marker answers true and buys nothing.
  SetState(71024, InfoState::N);
  Save().BuffNum.erase(71024);
  Draws({0, 0});
  EXPECT_TRUE(Games().Festival10041->CheckBuff());
  EXPECT_EQ(State(71024), InfoState::N);
  EXPECT_EQ(Gold(), 100);
  EXPECT_EQ(boughtEvents, 0);
}

// Kept as the rule has it: the marker is set before the purchase, so a drop that
// cannot be paid spends the ascension's drop and the buff stays locked.
TEST_F(SeasonRulesTest, ADropAtNoGoldSpendsTheAscensionsDrop) {
  SetGold(0);
  OpenSeason(10022);
  Draws({0, 0});
  EXPECT_TRUE(Games().Festival10022->CheckBuff());
  EXPECT_EQ(State(70694), InfoState::N);
  EXPECT_EQ(Save().BuffNum.at(70694), Save().MagicArrayNum);
  EXPECT_EQ(boughtEvents, 0);
  // The first call answered true even without gold, so the false below comes from the marker and
  // not from the price.
  SetGold(100);
  Draws({0, 0});
  EXPECT_FALSE(Games().Festival10022->CheckBuff()) << "blocked until the next ascension";
  EXPECT_EQ(In(Games().Festival10022->GetUpgrade(), InfoState::B), std::vector<int>{});
}

TEST_F(SeasonRulesTest, TheLanternFestivalCountsTheExperienceGainedWhileOpen) {
  GameFestival10019& lanterns = *Games().Festival10019;
  const seasons::UpgradeList& list = lanterns.GetUpgrade();
  OpenSeason(9003);
  EXPECT_FALSE(lanterns.CheckBuff(1e6)) << "another season is open";
  EXPECT_EQ(Save().GameFestival10019Exp, 0);
  OpenSeason(10019);
  // True means the experience was counted, not that something unlocked: 4999 is one short of the
  // first threshold, and the next point brings the total to 5000 and unlocks 70638.
  EXPECT_TRUE(lanterns.CheckBuff(4999));
  EXPECT_EQ(In(list, InfoState::U), std::vector<int>{});
  EXPECT_TRUE(lanterns.CheckBuff(1));
  EXPECT_EQ(In(list, InfoState::U), std::vector<int>{70638});
  lanterns.CheckBuff(35000);
  EXPECT_EQ(In(list, InfoState::U).size(), 8u);
  EXPECT_EQ(Save().GameFestival10019Exp, 40000);

  // The game core passes on every kill's and every second's experience.
  SetStates(list, InfoState::N);
  // The total is saved and stands at 40000 here; unless it is reset, the 5000 from the settlement
  // would unlock far more than the first buff.
  Save().GameFestival10019Exp = 0;
  Save().ExpProduceSum = 5000;
  user->SettlementBuildingsCoin();
  EXPECT_EQ(In(list, InfoState::U), std::vector<int>{70638});
}

TEST_F(SeasonRulesTest, TheFestivalCoinSeasonsUnlockWithinAGameSecond) {
  BuyNode(7105);
  Games();
  Save().IsGameState = GameState::StartGame;
  // Both balances are already past thresholds before any season opens, so the first game second
  // shows that a closed season ignores its coins. Once 9005 is open, 5e13 reaches the first four
  // buffs, while the Business Festival's coins still unlock nothing.
  Save().Coins.insert_or_assign(CoinType::GoldenValentinesDay, 5e13);
  Save().Coins.insert_or_assign(CoinType::GoldenBusinessFestival, 5e10);
  RunGameSeconds(1);
  EXPECT_EQ(In(Games().ValentinesDay->GetUpgrade(), InfoState::U), std::vector<int>{}) << "not open";
  OpenSeason(9005);
  RunGameSeconds(1);
  EXPECT_EQ(In(Games().ValentinesDay->GetUpgrade(), InfoState::U), (std::vector<int>{6801, 6802, 6803, 6804}));
  EXPECT_EQ(In(Games().BusinessFestival->GetUpgrade(), InfoState::U), std::vector<int>{});

  // Gold spent while the Shopping Festival is open counts; its opening price does not.
  Save().Coins.insert_or_assign(CoinType::GoldenBusinessFestival, 0);
  // The coin count starts at 0 and must still be 0 after Opened; only the 50000 spent afterwards
  // is counted, and that is enough for 6901.
  SetGold(60000);
  Games().BusinessFestival->Opened();
  EXPECT_EQ(Save().Coins.at(CoinType::GoldenBusinessFestival), 0);
  user->ReduceCoins(CoinType::GoldenCoin, 50000);
  RunGameSeconds(1);
  EXPECT_EQ(In(Games().BusinessFestival->GetUpgrade(), InfoState::U), std::vector<int>{6901});

  // Without the activity node neither runs.
  Save().InheritDatas.Get(7105)->S = InfoState::U;
  // This balance is far above the 50000 that unlocked 6901, so an unchanged list shows that the
  // node, not a shortage of coins, stops the unlocks.
  Save().Coins.insert_or_assign(CoinType::GoldenBusinessFestival, 5e22);
  RunGameSeconds(1);
  EXPECT_EQ(In(Games().BusinessFestival->GetUpgrade(), InfoState::U), std::vector<int>{6901});
}

TEST_F(SeasonRulesTest, LaborDayUnlocksAtTheNextMinePurchase) {
  Games();
  SetGold(1e12);
  // Miners are cheap to buy; the level sum stands on mine 1002.
  Save().BuildingDatas.at(1001).L = 0;
  // Over these two mines the levels add up to 6999 after the first purchase and 7000 after the
  // second. The first happens with another season open and must unlock nothing.
  Save().BuildingDatas.at(1002).L = 6998;
  OpenSeason(9003);
  ASSERT_TRUE(user->BuyBuildingLevel(1001, 1));
  EXPECT_EQ(In(Games().LaborDay->GetUpgrade(), InfoState::U), std::vector<int>{}) << "the season is closed";
  OpenSeason(10006);
  EXPECT_EQ(In(Games().LaborDay->GetUpgrade(), InfoState::U), std::vector<int>{}) << "only a purchase checks";
  // Bought ahead of its threshold to check that the unlock touches locked buffs only: 70002 must
  // stay bought and not fall back to merely unlocked.
  SetState(70002, InfoState::B);
  ASSERT_TRUE(user->BuyBuildingLevel(1001, 1));
  EXPECT_EQ(In(Games().LaborDay->GetUpgrade(), InfoState::U), (std::vector<int>{70001, 70003, 70004}));
  EXPECT_EQ(State(70002), InfoState::B);
}

TEST_F(SeasonRulesTest, TheChainIsBoughtInOrderWhetherTheSeasonIsOpenOrNot) {
  GameChristmas& christmas = *Games().Christmas;
  SetGold(0);
  EXPECT_EQ(christmas.GetUpgrade1NotBuy(), 6402);
  EXPECT_FALSE(christmas.LevelUp()) << "no gold";
  EXPECT_EQ(State(6402), InfoState::N);
  SetGold(1e30);
  // Each call buys the first unbought entry of the chain, so two calls take 6402 and then 6403,
  // raise two purchase events and leave 6404 as the next.
  EXPECT_TRUE(christmas.LevelUp());
  EXPECT_TRUE(christmas.LevelUp());
  EXPECT_EQ(In(christmas.GetUpgrade1(), InfoState::B), (std::vector<int>{6402, 6403}));
  EXPECT_EQ(christmas.GetUpgrade1NotBuy(), 6404);
  EXPECT_EQ(christmas.GetUpgrade1Buy(), 2);
  EXPECT_EQ(boughtEvents, 2);
  EXPECT_EQ(OpenSeasonID(), 0);

  SetStates(christmas.GetUpgrade1(), InfoState::B);
  const double gold = Gold();
  // 0 stands for a finished chain. LevelUp then has to refuse without charging, which is why the
  // gold is compared even though there is plenty of it.
  EXPECT_EQ(christmas.GetUpgrade1NotBuy(), 0);
  EXPECT_FALSE(christmas.LevelUp());
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(christmas.GetUpgrade1Buy(), 15);
}

TEST_F(SeasonRulesTest, TheLuckyCatsChainRaisesMineLevels) {
  Games();
  SetGold(1e30);
  Save().BuildingsProduceSum = 10;
  // With the first entry already bought, LevelUp takes 70655. That purchase adds 5 levels to mine
  // 1002 and none to 1001, so both levels are recorded beforehand.
  SetState(70654, InfoState::B);
  const int miners = Save().BuildingDatas.at(1001).L;
  const int levels = Save().BuildingDatas.at(1002).L;
  ASSERT_TRUE(Games().Festival10020->LevelUp());
  EXPECT_EQ(State(70655), InfoState::B);
  EXPECT_EQ(Save().BuildingDatas.at(1002).L, levels + 5);
  EXPECT_EQ(Save().BuildingDatas.at(1001).L, miners);
}

TEST_F(SeasonRulesTest, EveryPurchaseRestartsProductionWithTheLuckyCatClosed) {
  Games();
  SetGold(1e9);
  SetState(3001, InfoState::U);
  // A recognisable value planted before the purchase; the test only requires that it is gone after
  // 30 frames, whatever the new sum is. No season is opened here, so the effect cannot depend on
  // the lucky cat's being open.
  Save().BuildingsProduceSum = 12345;
  ASSERT_TRUE(user->BuyBuff(3001, true));
  runner.Frames(30);
  EXPECT_NE(Save().BuildingsProduceSum, 12345);
}

}  // namespace
