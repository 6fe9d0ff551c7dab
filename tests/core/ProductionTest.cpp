#include <gtest/gtest.h>

#include <cmath>

#include "core/EconomyFixture.h"

namespace {

// Relative agreement of a product of many factors taken in another order.
void ExpectClose(double actual, double expected) { EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-12); }

class ProductionTest : public EconomyTest {
 protected:
  void ReachAchievements(int count) {
    for (auto& [type, group] : Save().AchievementDatas)
      for (auto& [id, record] : group)
        if (count-- > 0) record.S = InfoState::U;
  }
  // A run that waits a second between mines.
  void StartSlowRun() { user->StartCoroutine(user->Calcbuildings(1)); }
};

// Four producing mines, one idle mine, buffs, nodes, heroes, quality, a helmet and
// effect values, each factor worked out by hand from the formula:
//   T = 2 (TotalProducePro), B = 1.5 (BuildingTotalProducePro)
//   A = 30 achievements reached; candle buff 4501 (weight 0.1) and node 7016 each
//   give 0.04 x 30 x 0.1 + 1 = 1.12, so K = 1.2544
//   M = 50 magic coins x 0.01 + 1 = 1.5
//   e = 1.05 (node 7118; the lowest mine level is 0, below 10)
//   helmet 1 + 0.1 = 1.1; G = 1 + 0.02 (hero 103's gold talent); R = 1 + 2 / 100
//   (hero 101 at quality 13)
//   so every mine shares 2 x 1.5 x 1.2544 x 1.5 x 1.05 x 1.1 x 1.02 x 1.02 = 6.7831416576,
//   and node 7266 gives every mine the quality factor 1.1.
TEST_F(ProductionTest, EachMineTakesEveryFactorOfTheFormula) {
  SetLevel(1001, 10);
  SetLevel(1002, 200);
  SetLevel(1003, 5);
  SetLevel(1011, 2);
  Mine(1004).CO = 7;  // level 0: keeps what it holds
  for (int buff : {3004, 6306, 6310, 4501}) BuyBuffRecord(buff);
  for (int node : {7016, 7018, 7019, 7118, 7266}) BuyNode(node);
  ReachAchievements(30);
  Save().MagicCoinHistory = 50;
  Save().BuildingStatisticsDatas.at(1002).Q = 20;
  Save().RoleDatas.at(101).QL = 13;
  Save().RoleDatas.at(103).State = InfoState::U;
  Save().RoleDatas.at(107).State = InfoState::U;
  Wear(EquipmentType::Helmet, 0.1);
  SetEffect(EffectType::TotalProducePro, 2);
  SetEffect(EffectType::BuildingTotalProducePro, 1.5);
  MineRow(1003).LevelPro = 3;
  MineRow(1003).MinerCount = 50;
  MineRow(1011).HierarchyLabelPro = 2;
  const double shared = 6.7831416576;

  user->CalcBuildingsProduce(0);
  // Mine 1001: c = 0.1 x 10 + 0.02 x 10 (6306) + 0.05 x 10 (6310)
  //   + 1 (OmnipotentMiner) x 10 x (217 - 10) x 0.1 (3004) = 208.7;
  //   d = (30 / 25 + 1) x 0.05 + 1 = 1.1 (node 7019); g = 1.09f^1 (node 7018, one candle);
  //   q = 1.1.  CO = 208.7 x shared x 1.0900000333786011 x 1.1 x 1.1 = 1867.08984774703
  ExpectClose(Mine(1001).CO, 208.7 * shared * 1.0900000333786011 * 1.1 * 1.1);
  ExpectClose(Mine(1001).CO, 1867.08984774703);
  EXPECT_EQ(Mine(1002).CO, 0) << "the next mine waits for the next step";
  FinishProduction();
  // Mine 1002: c = 4 x 200 = 800; q = 1.1 x (20 / 100 + 1) = 1.32 -> 7162.9975904256
  ExpectClose(Mine(1002).CO, 800 * shared * 1.32);
  // Mine 1003: c = 30 x 5 = 150; LevelPro 3; h = 200 coal levels / 50 / 100 + 1 = 1.04;
  //   q = 1.1 -> 3491.96132533248
  ExpectClose(Mine(1003).CO, 150 * shared * 1.04 * 3 * 1.1);
  // Mine 1011: c = 22000000 x 2 + 0.05 x 2 (6310) = 44000000.1; tier factor 2; q = 1.1
  //   -> 656608113.947971
  ExpectClose(Mine(1011).CO, 44000000.1 * shared * 2 * 1.1);
  EXPECT_EQ(Mine(1004).CO, 7);
  // The total: 656620635.9967347, which is rounded to 5 decimals.
  ExpectClose(Save().BuildingsProduceSum, 656620635.99673);
  EXPECT_EQ(Save().ExpProduceSum, 3) << "hero 107's experience talent";
}

TEST_F(ProductionTest, TheTotalIsRoundedToFiveDecimals) {
  SetLevel(1001, 3);
  user->CalcBuildingsProduce(0);
  FinishProduction();
  EXPECT_EQ(Mine(1001).CO, 0.1 * 3) << "0.30000000000000004";
  EXPECT_EQ(Save().BuildingsProduceSum, 0.3);
}

TEST_F(ProductionTest, Node7118RaisesEveryMineMoreOnceTheLowestLevelIsTen) {
  for (auto& [id, mine] : Save().BuildingDatas) mine.L = 10;
  BuyNode(7118);
  user->CalcBuildingsProduce(0);
  FinishProduction();
  EXPECT_DOUBLE_EQ(Mine(1002).CO, 40 * 1.0605);
  SetLevel(1020, 9);
  user->CalcBuildingsProduce(0);
  FinishProduction();
  EXPECT_DOUBLE_EQ(Mine(1002).CO, 40 * 1.05);
  EXPECT_DOUBLE_EQ(Mine(1020).CO, 540000000000000.0 * 9 * 1.05);
}

TEST_F(ProductionTest, Node7018RaisesOnlyTheMinersByEachBoughtCandle) {
  SetLevel(1001, 10);
  SetLevel(1002, 1);
  BuyNode(7018);
  for (int candle : {4501, 4507, 4514, 6223}) BuyBuffRecord(candle);  // 6223 is no candle of 4501 to 4514
  EXPECT_EQ(user->GetBuildingsByCandle(), 3);
  user->CalcBuildingsProduce(0);
  FinishProduction();
  // No achievement is reached, so the candles themselves add nothing.
  EXPECT_DOUBLE_EQ(Mine(1001).CO, std::pow(1.0900000333786011, 3));
  EXPECT_EQ(Mine(1002).CO, 4);
}

TEST_F(ProductionTest, OverlappingRunsInterleaveAndTheLastToFinishWritesTheTotal) {
  SetLevel(1002, 1);  // 4 a second
  SetLevel(1003, 1);  // 30 a second
  StartSlowRun();
  // The slow run has written mine 1002 at T = 1 and waits a second; a fast run
  // started now at T = 2 writes both mines and its total first.
  SetEffect(EffectType::TotalProducePro, 2);
  user->CalcBuildingsProduce(0);
  runner.Frames(3);
  EXPECT_EQ(Save().BuildingsProduceSum, 68);
  EXPECT_EQ(Mine(1003).CO, 60);
  runner.RunFor(2);
  // The slow run reached mine 1003 after the fast run had finished, with the
  // factors it read when it started.
  EXPECT_EQ(Mine(1002).CO, 8);
  EXPECT_EQ(Mine(1003).CO, 30);
  EXPECT_EQ(Save().BuildingsProduceSum, 34) << "its own 4 + 30";
}

TEST_F(ProductionTest, ARunStartedLaterEndsTheBoost) {
  SetLevel(1002, 1);
  user->CalcBuildingsProduce(3);
  FinishProduction();
  EXPECT_EQ(Save().BuildingsProduceSum, 4);
  SetEffect(EffectType::TotalProducePro, 0.5);  // the boost has ended by the second run
  runner.RunFor(3);
  EXPECT_EQ(Save().BuildingsProduceSum, 2);
}

}  // namespace
