/*
 * Checks the rows that unlock on running totals: summed mine levels, achievements reached, gold
 * from kills and clicks on golden cookies. Each kind shares one group, so its thresholds must not
 * fall from front to back. The first test pins that order and the table positions. The others
 * check prices, effects and texts, then set the matching totals in the save, run Pass() and
 * compare the unlocked ids.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "buffs/BuffCatalogueFixture.h"

namespace {

using MilestoneBuffs = BuffCatalogueTest;

TEST_F(MilestoneBuffs, PositionsAndGroups) {
  std::vector<int> expected = Range(4401, 4411);
  // 4412 stands behind 4416 in the table, out of id order, because its level threshold is the
  // higher one.
  for (int id : {4413, 4414, 4415, 4416, 4412}) expected.push_back(id);
  for (int id : Range(4417, 4427)) expected.push_back(id);
  for (int id : Range(4501, 4514)) expected.push_back(id);
  for (int id : Range(4601, 4614)) expected.push_back(id);
  EXPECT_EQ(IdsAt(508, 562), expected);
  EXPECT_EQ(IdsAt(819, 821), (std::vector<int>{6001, 6002, 6003}));

  struct Group {
    const char* key;
    std::size_t size;
    BuffType type;
  };
  for (const Group& g : {Group{"BuildingTotalLevelUp", 27, BuffType::Biscuit}, Group{"AchievementsNum", 14, BuffType::Candle},
                         Group{"KillMonstersGetCoin", 14, BuffType::Ordinary},
                         Group{"ClickGoldenCookiesNum", 3, BuffType::Ordinary}}) {
    const auto& group = catalogue->GetBuffInfos().at(g.key);
    EXPECT_EQ(group.size(), g.size) << g.key;
    // Equal neighbours are allowed, but a lower threshold behind a higher one would be held back
    // until the higher one is met.
    double previous = 0;
    for (const auto& [id, row] : group) {
      EXPECT_EQ(row.Type, g.type) << id;
      EXPECT_GE(row.primaryVal, previous) << id;  // so the group unlocks front to back
      previous = row.primaryVal;
    }
  }
  // The three early groups follow the coordination rows in group order.
  const auto& keys = catalogue->GetBuffInfos();
  EXPECT_EQ(keys.IndexOf("BuildingTotalLevelUp"), keys.IndexOf("BuyInheritID_BuildingLevelUp_BuildingLevelUp_4254") + 1);
  // Two places on, because the candles' group, AchievementsNum, stands between them.
  EXPECT_EQ(keys.IndexOf("KillMonstersGetCoin"), keys.IndexOf("BuildingTotalLevelUp") + 2);
}

TEST_F(MilestoneBuffs, TotalLevelRowsUnlockInLevelOrder) {
  const BuffInfo& first = Row(4401);
  EXPECT_EQ(first.BuyCoin, 1E+29);
  EXPECT_EQ(first.targetVal, 1.1);
  EXPECT_EQ(first.Desc, (std::vector<std::string>{"矿山产出收益加成10%", "礦山產出收益加成10%", "Mines are 10% more efficient."}));
  EXPECT_EQ(Row(4420).Desc.size(), 4u);
  EXPECT_EQ(Row(4420).Desc[3], "鉱山産出＋10%");
  EXPECT_EQ(Row(4419).Desc.size(), 3u);

  // At a level sum of 645 the rows up to 4416 are unlocked except 4412, which follows at 650.
  std::vector<int> below4412 = Range(4401, 4411);
  for (int id : {4413, 4414, 4415, 4416}) below4412.push_back(id);
  struct Case {
    int levelSum;
    std::vector<int> unlocked;
  };
  std::vector<int> upTo4426 = Range(4401, 4426);
  // 1049 and 1050 lie on either side of the last row's threshold.
  const Case cases[] = {{99, {}}, {645, below4412}, {650, Range(4401, 4416)}, {1049, upTo4426}, {1050, Range(4401, 4427)}};
  for (const Case& c : cases) {
    // Locks all the rows again, so each case shows what its own level sum unlocks from the start.
    for (int id : Range(4401, 4427)) save().BuffDatas.at(id).S = InfoState::N;
    // The sum runs over every mine.
    SetLevel(1001, c.levelSum / 2);
    SetLevel(1020, c.levelSum - c.levelSum / 2);
    Pass();
    EXPECT_EQ(UnlockedIn(4401, 4427), c.unlocked) << c.levelSum;
  }
}

TEST_F(MilestoneBuffs, CandlesCountAchievementsReached) {
  for (int id : Range(4501, 4514)) {
    const BuffInfo& candle = Row(id);
    // The tier number runs from 1 to 14, while group 0 stands for no mine.
    EXPECT_EQ(candle.stratum, id - 4500);
    EXPECT_EQ(candle.group, 0);
    EXPECT_EQ(candle.EffectType, EffectType::Empty);
  }
  EXPECT_EQ(Row(4501).BuyCoin, 9E+6);
  EXPECT_EQ(Row(4514).primaryVal, 325);
  // Candles never show a tier label, whatever the book has lifted.
  user->InitEffectDataValue();
  // Lifts the labels as far as tier 20 and mine 20, so the null result must come from the candle
  // itself.
  user->SetEffectDataValue(EffectType::HierarchyLabel, 0, 20);
  user->SetEffectDataValue(EffectType::HierarchyLabelBuilding, 0, 20);
  EXPECT_EQ(catalogue->GetHierarchyLabelInfos(Row(4503)), nullptr);

  auto& reached = save().AchievementDatas[UnlockType::CumulativeLogin];
  // Twelve achievements, alternating between the states B and U; both count as reached.
  for (int i = 0; i < 12; ++i) reached.Add(90000 + i, AchievementData{i % 2 ? InfoState::U : InfoState::B});
  reached.Add(91000);  // locked: not counted
  Pass();
  EXPECT_EQ(UnlockedIn(4501, 4514), std::vector<int>{});
  // The thirteenth one meets the first candle's threshold, which twelve did not.
  reached.Add(90012, AchievementData{InfoState::U});
  Pass();
  EXPECT_EQ(UnlockedIn(4501, 4514), std::vector<int>{4501});
}

TEST_F(MilestoneBuffs, SwordsFollowTheKillGold) {
  for (int k = 1; k <= 14; ++k) {
    const BuffInfo& sword = Row(4600 + k);
    // Each threshold is 100 times the one before, and the price is 50 times the threshold. For k =
    // 5 that is 1E+3 times 100 to the fourth, so 1E+11, at a price of 5E+12.
    EXPECT_DOUBLE_EQ(sword.primaryVal, 1E+3 * std::pow(100.0, k - 1)) << k;
    EXPECT_DOUBLE_EQ(sword.BuyCoin, 50 * sword.primaryVal) << k;
    EXPECT_EQ(sword.EffectType, EffectType::MonsterProduce);
    EXPECT_EQ(sword.targetVal, 0.01);
  }
  EXPECT_EQ(Row(4605).primaryVal, 1E+11);
  EXPECT_EQ(Row(4605).BuyCoin, 5E+12);
  EXPECT_EQ(Row(4614).Name[2], "Demon-slayer");

  // Gold of the five field monsters counts together.
  save().MonsterDatas.Add(2001, MonsterData{6E+10, 0, 1, 0});
  save().MonsterDatas.Add(2005, MonsterData{4E+10, 0, 1, 0});
  Pass();
  EXPECT_EQ(UnlockedIn(4601, 4614), Range(4601, 4605));
}

TEST_F(MilestoneBuffs, MonsterEyes) {
  struct Case {
    int id, clicks;
    double price;
    std::vector<EffectType> effects;
  };
  const EffectType kLoad = EffectType::GoldenCookiesLoadTimePro, kPro = EffectType::GoldenCookiesPro,
                   kSwitch = EffectType::GoldenSwitchPro, kNone = EffectType::Empty;
  // The third row leaves out GoldenCookiesPro, so its switch effect moves up to the second slot
  // and the third is Empty.
  for (const Case& c : {Case{6001, 7, 777777777, {kLoad, kPro, kSwitch}}, Case{6002, 27, 77777777777, {kLoad, kPro, kSwitch}},
                        Case{6003, 77, 77777777777777, {kLoad, kSwitch, kNone}}}) {
    const BuffInfo& row = Row(c.id);
    EXPECT_EQ(row.primaryVal, c.clicks);
    EXPECT_EQ(row.BuyCoin, c.price);
    EXPECT_EQ((std::vector<EffectType>{row.EffectType, row.EffectType2, row.EffectType3}), c.effects) << c.id;
  }
  EXPECT_EQ(Row(6003).targetVal2, 1.08);
  EXPECT_EQ(Row(6003).Desc[2], "Monster eyes stay 20% longer.");

  // 27 clicks pass the threshold of 7 and meet that of 27 exactly, but fall short of 77.
  save().Statistics.Add(StatisticType::DevilsEyeClickGoldenCookiesNum, 27);
  Pass();
  EXPECT_EQ(UnlockedIn(6001, 6003), (std::vector<int>{6001, 6002}));
}

}  // namespace
