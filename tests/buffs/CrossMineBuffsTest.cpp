/*
 * Checks the catalogue rows that tie two mines together: the coal bonds 4001 to 4018 and the
 * coordination rows 4201 to 4254. The first three tests read the built catalogue and pin position,
 * group key, conditions, effects, prices and texts. The last two set mine levels and bought nodes,
 * run Pass() and look at which records changed from locked to unlocked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buffs/BuffCatalogueFixture.h"

namespace {

using CrossMineBuffs = BuffCatalogueTest;

TEST_F(CrossMineBuffs, StandAfterTheMineGroupsEachInAGroupOfItsOwn) {
  // 18 bonds and 54 coordination rows make 72 ids, which fill positions 436 to 507 exactly.
  std::vector<int> expected = Range(4001, 4018);
  for (int id : Range(4201, 4254)) expected.push_back(id);
  EXPECT_EQ(IdsAt(436, 507), expected);
  for (int id : expected) {
    const BuffInfo& row = Row(id);
    const std::string key(catalogue->m_BuffsByKey.at(id));
    // The key holds the three condition kinds and the id. Bonds have two level conditions;
    // coordination rows put a node in front of theirs.
    EXPECT_EQ(key, id < 4200 ? "BuildingLevelUp_BuildingLevelUp_Empty_" + std::to_string(id)
                             : "BuyInheritID_BuildingLevelUp_BuildingLevelUp_" + std::to_string(id));
    // A group stops at its first failing row, so a group of one keeps a failing row from holding
    // back the others.
    EXPECT_EQ(catalogue->GetBuffInfos().at(key).size(), 1u);
    EXPECT_EQ(row.Type, id < 4200 ? BuffType::Ordinary : BuffType::Coordination) << id;
    EXPECT_EQ(row.EffectType3, EffectType::Empty) << id;
    // Both Chinese descriptions break once; the English one never.
    EXPECT_EQ(NewlineCount(row.Desc[0]), 1) << id;
    EXPECT_EQ(NewlineCount(row.Desc[1]), 1) << id;
    EXPECT_EQ(NewlineCount(row.Desc[2]), 0) << id;
  }
}

TEST_F(CrossMineBuffs, CoalBonds) {
  const BuffInfo& first = Row(4001);
  EXPECT_EQ(first.Name, (std::vector<std::string>{"一级煤炭", "一級煤炭", "Primary coal"}));
  EXPECT_EQ(first.Desc, (std::vector<std::string>{
                            "煤炭生产力翻倍，每1级煤炭为黑\n曜岩带来1%的产量加成",
                            "煤炭生產力翻倍，每1級煤炭為黑\n曜岩帶來1%的產量加成",
                            "Coals are twice as efficient. Obsidians gain +1% output per 1 grade coal."}));
  EXPECT_EQ(first.BuyCoin, 5000);
  EXPECT_EQ(Row(4002).BuyCoin, 55000);
  EXPECT_EQ(Row(4008).Name[2], "Grade VIII coal");
  EXPECT_EQ(Row(4018).Name, (std::vector<std::string>{"十八级煤炭", "十八級煤炭", "Grade 18 coal"}));
  EXPECT_EQ(Row(4018).BuyCoin, 9.5E+25);

  // Bond 10: coal at level 1 and mine 1012 at 15; mine 1012 gains 1% per 10 coal levels.
  const BuffInfo& tenth = Row(4010);
  EXPECT_EQ(tenth.buffUnlockType, UnlockType::BuildingLevelUp);
  EXPECT_EQ(tenth.buffUnlockType2, UnlockType::BuildingLevelUp);
  EXPECT_EQ((std::vector<double>{tenth.primaryID, tenth.primaryVal, tenth.primaryID2, tenth.primaryVal2}),
            (std::vector<double>{1002, 1, 1012, 15}));
  EXPECT_EQ(tenth.EffectType, EffectType::BuildingProduce);
  EXPECT_EQ(tenth.EffectType2, EffectType::MinerProduce);
  // The two values mean different things: 2 is the factor on coal's output, while 10 is the number
  // of coal levels that earn mine 1012 its 1%.
  EXPECT_EQ((std::vector<double>{tenth.targetID, tenth.targetVal, tenth.targetID2, tenth.targetVal2}),
            (std::vector<double>{1002, 2, 1012, 10}));
  EXPECT_EQ(tenth.BuyCoin, 5E+13);
  EXPECT_EQ(tenth.Desc[2], "Coals are twice as efficient. Topazes gain +1% output per 10 grade coal.");
}

TEST_F(CrossMineBuffs, CoordinationRows) {
  struct Case {
    int id, mine, partner, node, level;
    double price;
  };
  // Samples from the three sets, each with its own node: 7029 asks for level 15, while 7030 and
  // 7332 ask for level 75.
  const Case cases[] = {
      {4201, 1003, 1012, 7029, 15, 7E+18},     {4219, 1003, 1007, 7030, 75, 1E+19},
      {4232, 1016, 1001, 7030, 75, 1.55E+29},  {4235, 1019, 1003, 7030, 75, 9.5E+35},
      {4237, 1003, 1007, 7332, 75, 3.125E+49}, {4254, 1020, 1010, 7332, 75, 5E+68},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const BuffInfo& row = Row(c.id);
    EXPECT_EQ(row.buffUnlockType, UnlockType::BuyInheritID);
    EXPECT_EQ(row.primaryID, c.node);
    EXPECT_EQ(row.primaryVal, 1);
    EXPECT_EQ(row.primaryID2, c.mine);
    EXPECT_EQ(row.primaryID3, c.partner);
    // Both mines have to reach the same level.
    EXPECT_EQ(row.primaryVal2, c.level);
    EXPECT_EQ(row.primaryVal3, c.level);
    EXPECT_EQ(row.targetID, c.mine);
    // The row's own mine gains 5% and its partner 1%, matching the percentages in the description.
    EXPECT_EQ(row.targetVal, 1.05);
    EXPECT_EQ(row.targetID2, c.partner);  // 4232 raises the miners
    EXPECT_EQ(row.targetVal2, 1.01);
    EXPECT_EQ(row.BuyCoin, c.price);
  }
  EXPECT_EQ(Row(4201).Name, (std::vector<std::string>{"黑曜岩基础助力", "黑曜岩基礎助力", "Obsidian foundation assistance"}));
  EXPECT_EQ(Row(4201).Desc,
            (std::vector<std::string>{"黑曜岩产量加成5%，托帕石原石产\n量加成1%。", "黑曜岩產量加成5%，托帕石原石產\n量加成1%。",
                                      "Obsidians are 5% more efficient.Topazes are 1% more efficient."}));
  EXPECT_EQ(Row(4219).Name[1], "黑曜岩高級助力");
  // The top set's Traditional name repeats the Simplified one.
  EXPECT_EQ(Row(4238).Name, (std::vector<std::string>{"铜块顶级助力", "铜块顶级助力", "Copper nugget top assistance"}));
  EXPECT_EQ(Row(4232).Desc[2], "Rubies are 5% more efficient.Miners are 1% more efficient.");
  // The break never leaves closing punctuation or half a number at a line start.
  EXPECT_EQ(Row(4202).Desc[0], "铜块产量加成5%，金块产量加成\n1%。");
}

TEST_F(CrossMineBuffs, CoordinationWaitsForItsNodeAndBothMines) {
  // Mine 1003 is far above the required 15, so in the steps below the outcome depends on the node
  // and on mine 1012 alone.
  SetLevel(1003, 200);
  SetLevel(1012, 15);
  Pass();
  EXPECT_EQ(State(4201), InfoState::N);  // node 7029 not bought

  BuyNode(7029);
  // One level short of the threshold, with the node now bought.
  SetLevel(1012, 14);
  Pass();
  EXPECT_EQ(State(4201), InfoState::N);

  // The last condition is met exactly at its threshold, and the same row unlocks on the next pass.
  SetLevel(1012, 15);
  Pass();
  EXPECT_EQ(State(4201), InfoState::U);
  EXPECT_EQ(UnlockedIn(4219, 4254), std::vector<int>{});  // the later sets want other nodes
}

TEST_F(CrossMineBuffs, CoalBondsUnlockEachOnItsOwn) {
  // Coal at level 1 is enough for the bonds with mines 1012 and 1020, whose levels are set to 15.
  SetLevel(1002, 1);
  SetLevel(1012, 15);
  SetLevel(1020, 15);
  Pass();
  // The bonds before and between these two fail and still do not block them.
  EXPECT_EQ(UnlockedIn(4001, 4018), (std::vector<int>{4010, 4018}));
}

}  // namespace
