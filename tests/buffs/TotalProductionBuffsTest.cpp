/*
 * Checks the 256 rows, ids 5001 to 5256, that unlock with the total gold earned and raise the
 * output of all mines. They form a ladder, whose rows wait for gold alone and share one group, and
 * twelve chains, whose rows also need a node or the purchase of the row before. Three tests read
 * structure, numbers and texts from the catalogue, and one checks the price order of the table.
 * The last two drive the unlock pass: they set gold, nodes and purchases, run Pass, then look at
 * which rows are open.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "buffs/BuffCatalogueFixture.h"

namespace {

using TotalProductionBuffs = BuffCatalogueTest;

// Positions count from 1 and include both ends, so 563 to 818 covers 256 rows. Subtract 1 to get
// the index for GetBuffsByIdx.
constexpr int kFirstPosition = 563;
constexpr int kLastPosition = 818;

// A ladder row has no second condition; a chain row has a node or a previous buff there.
bool IsLadderRow(const BuffInfo& row) { return row.buffUnlockType2 == UnlockType::Empty; }

// Rounds by printing and parsing again, so prices such as 3.162E+39 and 3.16E+39 become the
// identical double and can be compared with ==.
double AtThreeDigits(double price) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2e", price);
  return std::strtod(text, nullptr);
}

TEST_F(TotalProductionBuffs, TheLadderAndTwelveChains) {
  const std::vector<int> atPositions = IdsAt(kFirstPosition, kLastPosition);
  const std::vector<int> family = Range(5001, 5256);
  // Sets ignore order, which TableOrderFollowsThePrice covers. A duplicate cannot hide, since 256
  // positions must yield 256 different ids.
  EXPECT_EQ(std::set<int>(atPositions.begin(), atPositions.end()), std::set<int>(family.begin(), family.end()));

  const auto& ladder = catalogue->GetBuffInfos().at("BuildingTotalGetCoin");
  std::vector<int> ladderIds = Range(5001, 5132);
  // The ladder's ids are split by the chains: 132 rows up to 5132, then 36 more from 5221, making
  // 168.
  for (int id : Range(5221, 5256)) ladderIds.push_back(id);
  std::vector<int> inGroup;
  double previous = 0;
  for (const auto& [id, row] : ladder) {
    inGroup.push_back(id);
    // Thresholds may repeat but must not fall, because a locked row holds back the rows behind it
    // in its group.
    EXPECT_GE(row.primaryVal, previous) << id;
    previous = row.primaryVal;
  }
  EXPECT_EQ(inGroup, ladderIds);

  // Each chain row names the row before it; each head a node.
  const std::vector<std::pair<int, int>> heads = {{5191, 7001}, {5155, 7114}, {5133, 7113}, {5139, 7115},
                                                  {5164, 7116}, {5183, 7121}, {5176, 7120}, {5169, 7119},
                                                  {5193, 7174}, {5200, 7175}, {5207, 7177}, {5214, 7178}};
  std::set<int> headIds;
  for (const auto& [head, node] : heads) {
    headIds.insert(head);
    EXPECT_EQ(Row(head).buffUnlockType2, UnlockType::BuyInheritID) << head;
    EXPECT_EQ(Row(head).primaryID2, node) << head;
  }
  for (int id : Range(5133, 5220)) {
    const BuffInfo& row = Row(id);
    // Chain rows have a key of their own, so a locked chain cannot hold back the ladder or another
    // chain.
    EXPECT_EQ(catalogue->GetBuffInfos().at(catalogue->m_BuffsByKey.at(id)).size(), 1u) << id;
    EXPECT_EQ(row.primaryVal2, 1) << id;
    // The row numbered before a head belongs elsewhere: 5190 does not lead to 5191, which starts a
    // different chain.
    if (headIds.count(id)) continue;
    EXPECT_EQ(row.buffUnlockType2, UnlockType::BuyBuffID) << id;
    EXPECT_EQ(row.primaryID2, id - 1) << id;
  }
  EXPECT_EQ(catalogue->m_BuffsByKey.at(5003), "BuildingTotalGetCoin");
  EXPECT_EQ(catalogue->m_BuffsByKey.at(5156), "BuildingTotalGetCoin_BuyBuffID_Empty_5156");
}

TEST_F(TotalProductionBuffs, ThresholdsPricesAndPercents) {
  struct Case {
    int id;
    double threshold, price;
    int percent;
  };
  // No single ratio links price and threshold. Row 5017 costs 20 times its threshold, 5193 exactly
  // its threshold, and 5255 less than its threshold.
  const Case cases[] = {
      // the ladder
      {5001, 5E+4, 999999, 1},
      {5003, 5E+5, 1E+7, 1},
      {5004, 2.5E+6, 5E+7, 2},
      {5009, 5E+6, 1E+8, 2},
      {5011, 2.5E+7, 5E+8, 2},
      {5017, 5E+9, 1E+11, 5},
      {5023, 5E+12, 1E+14, 2},
      {5032, 5E+15, 1E+17, 3},
      {5033, 2.5E+16, 5E+17, 3},
      {5056, 5E+27, 1E+29, 1},
      {5076, 5E+37, 1E+39, 5},
      {5077, 1.58E+38, 3.162E+39, 5},
      {5080, 1.58E+39, 3.1622E+40, 5},
      {5082, 1.58E+40, 3.16227E+41, 5},
      {5098, 5E+46, 1E+48, 5},
      {5122, 1.58E+58, 3.16227E+59, 5},
      {5128, 1.58E+61, 3.16228E+62, 5},
      {5132, 1.58E+63, 3.1623E+64, 5},
      {5221, 5E+63, 1E+65, 10},
      {5252, 1.58E+79, 3.16E+80, 10},
      {5253, 5E+80, 1E+81, 10},
      {5255, 5E+82, 1E+82, 10},
      {5256, 1.58E+83, 3.16E+82, 10},
      // the chains
      {5191, 5, 100, 100},
      {5192, 5E+10, 1E+12, 10},
      {5155, 500, 9999, 3},
      {5156, 5E+5, 1E+7, 3},
      {5163, 5E+26, 1E+28, 3},
      {5133, 5E+12, 99999999999999, 2},
      {5138, 5E+12, 99999999999999, 2},
      {5139, 2.5E+14, 5E+15, 2},
      {5147, 5E+14, 1E+16, 3},
      {5149, 2.5E+20, 5E+21, 3},
      {5150, 2.5E+23, 5E+24, 2},
      {5154, 2.5E+35, 5E+36, 2},
      {5165, 2.5E+22, 5E+23, 4},
      {5190, 5E+43, 1E+45, 4},
      {5180, 5E+40, 1E+42, 1},
      {5171, 5E+37, 1E+39, 3},
      {5175, 5E+45, 1E+47, 5},
      {5193, 5E+38, 5E+38, 5},
      {5206, 5E+51, 5E+51, 5},
      {5207, 5E+43, 5E+43, 5},
      {5220, 5E+56, 5E+56, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const BuffInfo& row = Row(c.id);
    EXPECT_EQ(row.Type, BuffType::Biscuit);
    EXPECT_EQ(row.buffUnlockType, UnlockType::BuildingTotalGetCoin);
    EXPECT_EQ(row.primaryVal, c.threshold);
    EXPECT_EQ(row.BuyCoin, c.price);
    EXPECT_EQ(row.EffectType, EffectType::BuildingTotalProducePro);
    // The percent becomes a multiplier: 3 gives 1.03, and 100 gives 2, the doubling of row 5191.
    // The sum may differ from the stored value in the last bits, hence the tolerant comparison.
    EXPECT_DOUBLE_EQ(row.targetVal, 1 + c.percent / 100.0);
    EXPECT_EQ(row.EffectType2, EffectType::Empty);
  }
}

TEST_F(TotalProductionBuffs, TableOrderFollowsThePrice) {
  EXPECT_EQ(IdsAt(kFirstPosition, kFirstPosition + 2), (std::vector<int>{5191, 5155, 5001}));
  const int after5023 = PositionOf(5023) + 1;
  // These six cost 99999999999999, slightly less than the 1E+14 of 5023. At three digits both are
  // 1.00E+14, so the tie puts the ladder row first.
  EXPECT_EQ(IdsAt(after5023, after5023 + 5), Range(5133, 5138));
  // Used as a zero-based index, the last position points at the first row after the family.
  EXPECT_EQ(catalogue->GetBuffsByIdx(kLastPosition)->ID, 6001);

  // Prices rise at three significant digits; at an equal price the ladder goes
  // first, and rows of one kind keep id order.
  for (int p = kFirstPosition + 1; p <= kLastPosition; ++p) {
    // The loop starts at the second position, so the row before always belongs to the family too.
    const BuffInfo& before = *catalogue->GetBuffsByIdx(p - 2);
    const BuffInfo& row = *catalogue->GetBuffsByIdx(p - 1);
    const double a = AtThreeDigits(before.BuyCoin), b = AtThreeDigits(row.BuyCoin);
    ASSERT_LE(a, b) << p;
    if (a != b) continue;
    // Within a price tie, the step from a chain row back to a ladder row is the one forbidden.
    ASSERT_FALSE(!IsLadderRow(before) && IsLadderRow(row)) << p;
    if (IsLadderRow(before) == IsLadderRow(row)) {
      ASSERT_LT(before.ID, row.ID) << p;
    }
  }
}

TEST_F(TotalProductionBuffs, NamesAndDescriptions) {
  EXPECT_EQ(Row(5001).Name, (std::vector<std::string>{"老式面包", "老式麵包", "Old bread"}));
  EXPECT_EQ(Row(5132).Name[2], "Lucky Clover");
  EXPECT_EQ(Row(5221).Name[2], "A fried egg");
  EXPECT_EQ(Row(5256).Name, (std::vector<std::string>{"有机胡萝卜", "有機胡蘿蔔", "Organic Carrot", "有機にんじん"}));
  EXPECT_EQ(Row(5001).Desc, (std::vector<std::string>{"矿山产出收益加成1%", "礦山產出收益加成1%", "Mines are 1% more efficient."}));
  EXPECT_EQ(Row(5191).Desc, (std::vector<std::string>{"矿山产出收益翻倍", "礦山產出收益翻倍", "Mines are twice as efficient."}));
  EXPECT_EQ(Row(5254).Desc, (std::vector<std::string>{"矿山产出收益加成10%", "礦山產出收益加成10%",
                                                      "Mines are 10% more efficient.", "鉱山産出＋10%"}));

  // Every food has its own name in every form the row carries.
  std::set<std::string> names[4];
  for (int id : Range(5001, 5256)) {
    const BuffInfo& row = Row(id);
    // Rows 5253 to 5256 carry a fourth, Japanese form.
    const std::size_t forms = id >= 5253 ? 4 : 3;
    ASSERT_EQ(row.Name.size(), forms) << id;
    ASSERT_EQ(row.Desc.size(), forms) << id;
    for (std::size_t f = 0; f < forms; ++f) {
      EXPECT_FALSE(row.Name[f].empty()) << id;
      // Each form has its own set, so a name may recur across languages but not within one; insert
      // reports false on a repeat.
      EXPECT_TRUE(names[f].insert(row.Name[f]).second) << id << " repeats " << row.Name[f];
    }
  }
}

TEST_F(TotalProductionBuffs, LadderUnlocksWithTheGoldSum) {
  SetGoldSum(5000000);
  Pass();
  // Reaching a threshold exactly is enough: 5009 asks for 5E+6, while the rows after it stay
  // locked.
  EXPECT_EQ(UnlockedIn(5001, 5256), Range(5001, 5009));

  // 5255 costs 1E+82 but waits for 5E+82.
  SetGoldSum(1E+82);
  Pass();
  EXPECT_TRUE(Unlocked(5254));
  EXPECT_FALSE(Unlocked(5255));
  SetGoldSum(5E+82);
  Pass();
  EXPECT_TRUE(Unlocked(5255));
  EXPECT_FALSE(Unlocked(5256));
  EXPECT_EQ(UnlockedIn(5133, 5220), std::vector<int>{});  // no node bought
}

TEST_F(TotalProductionBuffs, ChainsAdvanceOneRowPerPurchase) {
  SetGoldSum(5);
  Pass();
  // The gold meets the threshold of 5 exactly, so the missing node alone keeps the row locked.
  EXPECT_FALSE(Unlocked(5191));
  BuyNode(7001);
  Pass();
  EXPECT_TRUE(Unlocked(5191));

  Buy(5191);
  Pass();
  EXPECT_FALSE(Unlocked(5192));  // needs 5E+10 gold too
  SetGoldSum(5E+10);
  Pass();
  EXPECT_TRUE(Unlocked(5192));

  SetGoldSum(5E+12);
  BuyNode(7113);
  for (int id : Range(5133, 5138)) {
    // Gold already suffices for all six rows, so the purchase of the previous one sets the pace.
    // Bought rows drop out of UnlockedIn, which leaves one id per round.
    Pass();
    EXPECT_EQ(UnlockedIn(5133, 5138), std::vector<int>{id});
    Buy(id);
  }
}

}  // namespace
