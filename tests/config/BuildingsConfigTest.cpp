/*
 * Tests the mines table: its texts and numbers, the price of levels, how many levels a balance
 * affords and the multipliers on a row. The base price comes from the table alone, while
 * GameConfig's price also applies the row's own factor and the player's effects. The fixture
 * therefore sets these effects to neutral, and tests add the ones they need. Balance, levels and
 * bought nodes are read from the save through UserControl, so tests change them there.
 */
#include <cmath>
#include <limits>

#include "core/PlayerStateFixture.h"

namespace {

class BuildingsConfigTest : public PlayerStateTest {
 protected:
  void SetUp() override {
    PlayerStateTest::SetUp();
    user = UserControl::Instance;
    hub = GameConfig::Instance;
    mines = hub->m_BuildingsConfig.get();
    // The effect slots have to exist before the loop below can clear them.
    user->InitEffectDataValue();
    for (auto& [type, slot] : user->EffectDataValue) slot.Clear();  // price effects at 1
    user->SData->BuildingDatas.Add(1001, BuildingData{});
  }
  // Replaces an existing balance, so a test can set the gold again and again.
  void SetGold(double gold) { user->SData->Coins.insert_or_assign(CoinType::GoldenCoin, gold); }

  UserControl* user = nullptr;
  GameConfig* hub = nullptr;
  BuildingsConfig* mines = nullptr;
};

TEST_F(BuildingsConfigTest, RowsInOrderOfPlayWithTheirTextsAndNumbers) {
  ASSERT_EQ(mines->GetBuildingInfos().size(), 20u);
  EXPECT_EQ(mines->GetBuildingInfosByIdx(0)->ID, 1001);
  EXPECT_EQ(mines->GetBuildingInfosByIdx(19)->ID, 1020);
  EXPECT_EQ(mines->GetBuildingInfosByIdx(20), nullptr);
  EXPECT_EQ(mines->GetBuildingInfosByIdx(-1), nullptr);
  EXPECT_EQ(mines->GetBuildingInfosByID(1021), nullptr);

  const BuildingInfo* coal = mines->GetBuildingInfosByID(1002);
  SetLanguage(2);
  EXPECT_EQ(coal->GetName(), "Coals");
  EXPECT_EQ(coal->GetDesc(),
            "Solid combustible minerals gradually formed by ancient plants buried underground. It is known as black "
            "gold.");
  // The quality text has a single form, so language 2 shows it as well.
  EXPECT_EQ(coal->GetQualityDesc(), "品质描述");
  EXPECT_DOUBLE_EQ(mines->GetBuildingInfosByID(1013)->ProduceCoin, 773999999.999999);
  EXPECT_DOUBLE_EQ(mines->GetBuildingInfosByID(1017)->BuyCoin, 7.1e19);
  for (const auto& [id, info] : mines->GetBuildingInfos()) {
    SCOPED_TRACE(id);
    ASSERT_EQ(info.Name.size(), 3u);
    ASSERT_EQ(info.Desc.size(), 3u);
    EXPECT_NE(info.Desc[0].find('\n'), std::string::npos) << "Chinese forms break between the sentences";
    EXPECT_NE(info.Desc[1].find('\n'), std::string::npos);
    EXPECT_EQ(info.Desc[2].find('\n'), std::string::npos);
    EXPECT_EQ(info.HierarchyLabelPro, 1);
    EXPECT_EQ(info.MinerCount, 0);
  }
}

TEST_F(BuildingsConfigTest, ChargedPrices) {
  struct Case {
    int id, level, count;
    double price;
  };
  // Each level costs 1.1487 times the one before: the second level of mine 1001 costs 15 * 1.1487
  // = 17.2305. Ten levels from 0 add up to 15 * (1.1487^10 - 1) / 0.1487, about 302.63, and a
  // count of 0 costs nothing.
  const Case cases[] = {
      {1001, 0, 1, 15.000000000000005},  // charged as 15
      {1001, 0, 10, 302.62850867849272},
      {1001, 1, 1, 17.230500000000006},
      {1001, 10, 10, 1210.5313700918807},
      {1001, 7, 0, 0},
      {1002, 0, 1, 100.00000000000003},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " from " << c.level << " +" << c.count);
    // Compared exactly, rounding residue included, because a change in the order of operations
    // would move the last digits.
    EXPECT_EQ(hub->GetBuildingsBuyCoin(c.id, c.level, c.count), c.price);
  }
  // Flooring removes a residue above the whole number; one below it, such as 14.999, would turn
  // into 14.
  EXPECT_EQ(std::floor(hub->GetBuildingsBuyCoin(1001, 0, 1)), 15);
  // An unknown mine gets the largest finite double as its price, not infinity.
  EXPECT_EQ(hub->GetBuildingsBuyCoin(999, 0, 1), std::numeric_limits<double>::max());
  EXPECT_EQ(mines->GetBuyCoin(999, 0, 1), std::numeric_limits<double>::max());
}

TEST_F(BuildingsConfigTest, PriceFactorsMultiplyTheBasePrice) {
  // One factor sits on the row, the other two among the player's effects; together they bring 15
  // down to about 6.41.
  mines->GetBuildingInfosByID(1001)->SetBuyPro(0.5);
  user->SetEffectDataValue(EffectType::TotalPricePro, 0, 0.95);
  user->SetEffectDataValue(EffectType::BuildingTotalPricePro, 0, 0.9);
  // Factor by factor, left to right; (0.95 x 0.9) first would differ in the last bit.
  EXPECT_EQ(hub->GetBuildingsBuyCoin(1001, 0, 1), 15.000000000000005 * 0.5 * 0.95 * 0.9);
  EXPECT_DOUBLE_EQ(mines->GetBuyCoin(1001, 0, 1), 15.000000000000005) << "the base price takes no factor";
}

TEST_F(BuildingsConfigTest, APriceBeyondTheDoubleRangeIsNeverAffordable) {
  const double top = std::numeric_limits<double>::max();
  // 5000 + 200 levels: only the upper power overflows; 6000 + 1: both do, whose
  // difference would be NaN and pass every affordability test.
  for (auto [level, count] : {std::pair{5000, 200}, std::pair{6000, 1}}) {
    // floor leaves infinity as it is, so a price that overflowed stays infinite here.
    const double price = std::floor(hub->GetBuildingsBuyCoin(1001, level, count));
    EXPECT_TRUE(std::isinf(price) && price > 0) << level << " +" << count;
    // Even the largest finite balance falls short of an infinite price.
    EXPECT_FALSE(top >= price);
  }
}

TEST_F(BuildingsConfigTest, AffordableLevels) {
  struct Case {
    double gold;
    int level;
    int levels;
  };
  // Two levels from 0 cost 15 + 17.2305 = 32.2305, so 32.2 affords one and 32.24 affords two. From
  // level 10 a level starts at about 60; four cost about 299 and a fifth would go beyond 303.
  // Infinite gold is held to the largest int.
  const Case cases[] = {
      {0, 0, 1},         // nothing affordable still answers 1
      {15, 0, 1},        // exactly one level
      {32.2, 0, 1},
      {32.24, 0, 2},
      {303, 0, 10},
      {303, 10, 4},
      {1210.54, 10, 10},
      {1e300, 0, 4949},
      {std::numeric_limits<double>::infinity(), 0, std::numeric_limits<int>::max()},
      {1e300, 6000, 1},  // 1.1487^6000 is infinite
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gold << " at level " << c.level);
    SetGold(c.gold);
    user->GetBuildingInfoDataByID(1001)->L = c.level;
    EXPECT_EQ(mines->GetTargetLevel(1001), c.levels);
  }
  // Removes the coin entry itself, which is a different case from a balance of 0.
  user->SData->Coins.clear();  // no balance at all
  EXPECT_EQ(mines->GetTargetLevel(1001), 1);
  SetGold(1e9);
  EXPECT_EQ(mines->GetTargetLevel(999), 1) << "no row";
  // A mine with a row but no record reads as a new mine at level 0.
  const int withoutRecord = mines->GetTargetLevel(1002);
  // 1 is also the answer when nothing is affordable, so the comparison below would prove little
  // without this.
  EXPECT_GT(withoutRecord, 1);
  user->SData->BuildingDatas.Add(1002, BuildingData{});
  EXPECT_EQ(withoutRecord, mines->GetTargetLevel(1002));
}

TEST_F(BuildingsConfigTest, MultipliersStackAndClearProKeepsTheTierFactor) {
  BuildingInfo* miner = mines->GetBuildingInfosByID(1001);
  miner->SetLevelPro(2);
  // Setting multiplies into the present value: 2 * 1.5 = 3.
  miner->SetLevelPro(1.5);
  miner->SetHierarchyLabelPro(3);
  miner->SetBuyPro(0.9);
  miner->MinerCount = 50;
  EXPECT_DOUBLE_EQ(miner->GetLevelPro(), 3);
  // Resets the level and price factors to 1 and the miner count to 0; the tier factor has a reset
  // of its own.
  mines->ClearPro();
  EXPECT_EQ(miner->GetLevelPro(), 1);
  EXPECT_EQ(miner->GetBuyPro(), 1);
  EXPECT_EQ(miner->MinerCount, 0);
  EXPECT_EQ(miner->GetHierarchyLabelPro(), 3);
  miner->ResetHierarchyLabelPro();
  EXPECT_EQ(miner->GetHierarchyLabelPro(), 1);
}

TEST_F(BuildingsConfigTest, QualityFactorOfTheBoughtQualityNodes) {
  BuildingStatisticsData stats;
  // With no nodes in the save the factor is neutral.
  EXPECT_EQ(stats.GetPro(), 1);
  // The factor is read from the save at each call, not from the stats object. Only nodes in state
  // B count: 7266 and 7270 give 1.1 each, while 7267 in state U gives nothing, which makes 1.21.
  user->SData->InheritDatas.Add(7266, InheritData{InfoState::B});
  user->SData->InheritDatas.Add(7267, InheritData{InfoState::U});
  user->SData->InheritDatas.Add(7270, InheritData{InfoState::B});
  user->SData->InheritDatas.Add(7272, InheritData{InfoState::B});  // not a quality node
  EXPECT_DOUBLE_EQ(stats.GetPro(), 1.1 * 1.1);
}

}  // namespace
