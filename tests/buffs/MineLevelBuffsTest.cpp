/*
 * Checks the buff rows that mines 1001 to 1020 unlock through their own level. The rows come from
 * the config supplied by BuiltCatalogue and are reached by group key, by zero-based table index or
 * by id. One test walks the groups in order, one compares chosen rows with literal values, and one
 * recomputes ids, prices and factors from formulas. The formulas leave out mine 1001, which only
 * the first two tests cover.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "buffs/BuiltCatalogue.h"

namespace {

class MineLevelBuffs : public BuiltCatalogue {
 protected:
  // The same text serves as group key and as enumerator name of the unlock type, so Key(1005)
  // gives "BuildingLevelUp1005" for both comparisons.
  static std::string Key(int mine) { return "BuildingLevelUp" + std::to_string(mine); }
};

TEST_F(MineLevelBuffs, TwentyGroupsInMineOrder) {
  const auto& groups = config->GetBuffInfos();
  ASSERT_GE(groups.size(), 20u);
  int rows = 0;
  for (int mine = 1001; mine <= 1020; ++mine) {
    // Groups are fetched by place, not by key, which proves that mine 1001 sits at index 0 and
    // mine 1020 at index 19. The size check above keeps these indexes in range.
    const auto* entry = groups.AtIndex(mine - 1001);
    ASSERT_EQ(entry->first, Key(mine));
    // Mines 1002 to 1020 hold 20 tier rows and one kill row each.
    EXPECT_EQ(entry->second.size(), mine == 1001 ? 36u : 21u) << mine;
    double previousLevel = 0;
    for (const auto& [id, row] : entry->second) {
      EXPECT_EQ(row.Type, BuffType::Ordinary) << id;
      EXPECT_EQ(engine::EnumToName(row.buffUnlockType), Key(mine)) << id;
      EXPECT_EQ(row.primaryID, mine) << id;
      EXPECT_GE(row.primaryVal, previousLevel) << id;  // a group unlocks front to back
      EXPECT_EQ(row.buffUnlockType2, UnlockType::Empty) << id;
      EXPECT_EQ(row.EffectType3, EffectType::Empty) << id;
      EXPECT_EQ(row.Name.size(), 3u) << id;
      EXPECT_EQ(row.Desc.size(), 3u) << id;
      previousLevel = row.primaryVal;
      ++rows;
    }
  }
  EXPECT_EQ(rows, 36 + 19 * 21);
  EXPECT_EQ(config->GetBuffsByIdx(0)->ID, 3001);
  // Table order is not id order: 3521 stands between 3001 and 3002.
  EXPECT_EQ(config->GetBuffsByIdx(1)->ID, 3521);
  EXPECT_EQ(config->GetBuffsByIdx(2)->ID, 3002);
  EXPECT_EQ(config->GetBuffsByIdx(36)->ID, 3015);  // mine 1002's tier 1
}

TEST_F(MineLevelBuffs, SpotRows) {
  struct Case {
    int id, mine, level;
    double price;
    int stratum, group;
    EffectType effect;
    double value;
    EffectType effect2;
    double value2;
  };
  const EffectType P = EffectType::BuildingProduce, H = EffectType::BuildingProduceHierarchyLabel,
                   M = EffectType::MonsterProduce, O = EffectType::OmnipotentMiner, E = EffectType::Empty;
  const Case cases[] = {
      {3001, 1001, 3, 100, 0, 0, P, 2, E, 0},
      {3004, 1001, 50, 100000, 0, 0, O, 1, E, 0},
      {3013, 1001, 500, 1E+25, 0, 0, O, 10, E, 0},
      {3534, 1001, 600, 1E+31, 0, 0, M, 0.01, E, 0},
      {7001, 1001, 600, 8.72E+30, 0, 0, P, 2, E, 0},
      {7261, 1001, 1100, 6.44E+60, 0, 0, P, 2, E, 0},
      {3015, 1002, 1, 1000, 1, 2, P, 2, H, 1.25},
      {3057, 1005, 1, 1300000, 1, 5, P, 2, H, 1.8},
      {3070, 1005, 550, 6.5E+41, 14, 5, P, 2, H, 1.8},
      {7041, 1005, 600, 5.66E+44, 15, 5, P, 2, H, 1.8},
      {7265, 1005, 1100, 4.18E+74, 20, 5, P, 2, H, 1.8},
      {3505, 1005, 100, 650000000000, 0, 0, M, 0.01, E, 0},
      {3222, 1016, 450, 1.5E+46, 12, 16, P, 2, H, 1.25},
      {7203, 1003, 800, 3.59E+64, 17, 3, P, 2, H, 1.9},
      {7280, 1020, 1100, 1.02E+92, 20, 20, P, 2, H, 1.05},
  };
  for (const Case& c : cases) {
    const BuffInfo& row = Row(c.id);
    SCOPED_TRACE(c.id);
    EXPECT_EQ(row.primaryID, c.mine);
    EXPECT_EQ(row.primaryVal, c.level);
    EXPECT_EQ(row.BuyCoin, c.price);
    EXPECT_EQ(row.stratum, c.stratum);
    EXPECT_EQ(row.group, c.group);
    EXPECT_EQ(row.EffectType, c.effect);
    EXPECT_EQ(row.targetVal, c.value);
    // Monster and omnipotent-miner effects aim at no single mine, so their target id is 0; the
    // other rows here target the mine that unlocks them.
    EXPECT_EQ(row.targetID, c.effect == M || c.effect == O ? 0 : c.mine);
    EXPECT_EQ(row.EffectType2, c.effect2);
    EXPECT_EQ(row.targetVal2, c.value2);
  }
  EXPECT_EQ(Row(3015).GetName(), "无烟煤");
  EXPECT_EQ(Row(3502).Name[2], "Coal strength");
  EXPECT_EQ(Row(3502).Desc[2], "Kill monsters gains +1% of your mine output.");
  EXPECT_EQ(Row(3009).Desc[2], "Multiplies the gain from All-powerful miner by 20.");
  EXPECT_EQ(Row(3004).Desc[0], "每拥有一级矿石，可以为矿工金币\n产出额外+0.1");
  EXPECT_EQ(Row(7001).Name[2], "Surging Miner");
}

TEST_F(MineLevelBuffs, TierRowsFollowThePriceAndFactorRules) {
  const double kTierOnePrice[] = {1000,   11000,   120000,  1300000, 14e6,   2e8,    3.3e9,  5.1e10, 7.5e11, 1e13,
                                  1.4e14, 1.7e15, 2.1e16, 2.6e17,  3.1e18, 7.1e20, 1.2e23, 1.9e25, 3.2e27};
  const double kFactor[] = {1, 5, 50, 5e3, 5e5, 5e7, 5e10, 5e13, 5e16, 5e19, 5e23, 5e27, 5e31, 5e35};
  const int kLevels[] = {1, 5, 25, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550};
  for (int mine = 1002; mine <= 1020; ++mine) {
    const int j = mine - 1000;
    // The factor falls by 0.05 per mine from 1.9 at mine 1003, so mine 1005 has 1.8 and mine 1020
    // has 1.05. Mine 1002 stands outside this line.
    const double f = mine == 1002 ? 1.25 : 1.9 - 0.05 * (mine - 1003);
    const auto& group = config->GetBuffInfos().at(Key(mine));
    // Tier rows 1 to 5, the kill row, tier rows 6 to 20.
    EXPECT_EQ(group.AtIndex(5)->first, 3500 + j);
    // The kill row costs the same as the mine's tier 5 row. For mine 1005 that is 3505 against
    // 3061, both 1.3E+6 * 5E+5 = 6.5E+11.
    EXPECT_EQ(Row(3500 + j).BuyCoin, Row(3005 + 14 * (j - 1)).BuyCoin);
    for (int k = 1; k <= 14; ++k) {
      // Each mine takes 14 consecutive ids, so mine 1005 (j = 5) runs from 3057 to 3070.
      const int id = 3000 + k + 14 * (j - 1);
      const BuffInfo& row = Row(id);
      EXPECT_EQ(row.stratum, k);
      EXPECT_EQ(row.primaryVal, kLevels[k - 1]);
      EXPECT_NEAR(row.targetVal2, f, 1e-12) << id;
      if (id == 3222) continue;  // priced apart from the rule
      const double rule = kTierOnePrice[j - 2] * kFactor[k - 1];
      // The ratio is compared because prices span dozens of powers of ten, where one absolute
      // tolerance could not fit them all.
      EXPECT_NEAR(row.BuyCoin / rule, 1, 1e-15) << id;
    }
    // Tiers 15 to 20 come from separate id blocks. Mine 1005 gives 7041, 7042, 7205, 7225, 7245
    // and 7265.
    const int highTierIds[] = {7001 + 10 * (j - 1), 7002 + 10 * (j - 1), 7200 + j, 7220 + j, 7240 + j, 7260 + j};
    for (int k = 15; k <= 20; ++k) {
      const BuffInfo& row = Row(highTierIds[k - 15]);
      EXPECT_EQ(row.stratum, k);
      EXPECT_EQ(row.group, j);
      EXPECT_EQ(row.primaryVal, 600 + 100 * (k - 15));
    }
  }
  // The rule would give 1.55E+46 for mine 1016 at tier 12, while SpotRows expects 1.5E+46.
  EXPECT_NE(Row(3222).BuyCoin, 3.1e18 * 5e27);
}

}  // namespace
