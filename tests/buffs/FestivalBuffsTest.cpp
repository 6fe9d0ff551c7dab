/*
 * Checks the rows from id 70001 on in the shared, read-only catalogue that is built once for the
 * suite. These rows come in two shapes: lists that a feature hands out, and chains in which each
 * row waits for the one before it to be bought. Tables of id ranges drive the loops, single rows
 * are pinned where a loop would not notice a difference, and the last test checks order, language
 * forms and stated percentages over the whole range. No player state is involved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "buffs/BuiltCatalogue.h"

namespace {

class FestivalBuffs : public BuiltCatalogue {
 protected:
  // The rows from 70001 on, in table order.
  static std::vector<const BuffInfo*> Era() {
    // The pointers refer to rows inside the suite's catalogue and stay usable until it is torn
    // down.
    std::vector<const BuffInfo*> rows;
    // Walks by table index rather than by id, so the order test sees the real table order.
    for (int idx = 0; idx < config->GetCount(); ++idx)
      if (config->GetBuffsByIdx(idx)->ID >= 70001) rows.push_back(config->GetBuffsByIdx(idx));
    return rows;
  }
};

// The percentage a description states, read from its English form.
double StatedPercent(const BuffInfo& row) {
  // Takes the text between the first percent sign and the last space before it: "Mines are 12%
  // more efficient." gives "12". If no space comes before the sign, rfind returns npos, and adding
  // 1 wraps to 0, the start of the text.
  const std::string& english = row.Desc.at(2);
  const auto end = english.find('%');
  const auto start = english.rfind(' ', end) + 1;
  return std::stod(english.substr(start, end - start));
}

// Each entry is an id range with both ends included. Type and conditions are checked on every row,
// price and effect value at the two ends.
TEST_F(FestivalBuffs, SeasonListsByOwner) {
  struct List {
    int first, last;
    BuffType type;
    double firstPrice, lastPrice;
    double firstValue, lastValue;
  };
  const BuffType O = BuffType::Ordinary, B = BuffType::Biscuit, S = BuffType::Special;
  // The ranges with 0 for both values, 70401 and 70654, hold rows whose first effect is Empty.
  const List lists[] = {
      {70001, 70007, O, 5.1E+31, 5.1E+43, 1.1, 1.1},     {70101, 70118, O, 6.1E+14, 6.1E+48, 1.1, 1.1},
      {70201, 70207, O, 5.5E+42, 5.5E+54, 1.1, 1.1},     {70208, 70212, S, 4.7E+38, 4.7E+50, 1.05, 1.15},
      {70213, 70219, O, 4.7E+43, 4.7E+55, 1.1, 1.1},     {70401, 70405, S, 1, 1, 0, 0},
      {70406, 70414, O, 1E+47, 1E+59, 1.1, 1.1},         {70530, 70537, O, 1E+55, 1E+62, 1.1, 1.1},
      {70554, 70561, O, 1E+55, 1E+62, 1.1, 1.1},         {70570, 70577, O, 3E+56, 3E+63, 1.1, 1.1},
      {70578, 70585, O, 1.225E+66, 1.225E+73, 1.1, 1.1}, {70586, 70589, O, 1, 1, 1.02, 1.2},
      {70614, 70617, O, 1, 1, 1.02, 1.2},                {70634, 70637, O, 1, 1, 1.02, 1.2},
      {70638, 70645, O, 6E+68, 6E+75, 1.1, 1.1},         {70654, 70657, S, 1, 1, 0, 0},
      {70658, 70661, O, 1, 1, 1.02, 1.2},                {70678, 70685, O, 8E+71, 8E+78, 1.1, 1.1},
      {70694, 70697, O, 1, 1, 1.02, 1.2},                {70706, 70709, O, 1, 1, 1.02, 1.2},
      {70710, 70713, O, 1, 1, 1.02, 1.1},                {70714, 70721, B, 1E+76, 1E+83, 1.03, 1.1},
      {70730, 70733, O, 1, 1, 1.02, 1.1},                {70742, 70749, B, 4E+78, 4E+85, 1.03, 1.08},
      {70758, 70761, O, 1, 1, 1.02, 1.1},                {70768, 70775, B, 2E+79, 2E+86, 1.03, 1.08},
      {70782, 70785, O, 1, 1, 1.02, 1.1},                {70798, 70801, O, 1, 1, 1.02, 1.1},
      {70823, 70825, S, 2015, 999999999, 0.99, 1.1},     {70826, 70832, O, 1E+81, 1E+87, 1.02, 1.08},
      {70848, 70853, O, 1, 1, 1.04, 1.1},                {70862, 70867, O, 1, 1, 1.04, 1.1},
      {70898, 70903, O, 1, 1, 1.04, 1.1},                {70914, 70919, O, 1, 1, 1.04, 1.1},
      {70928, 70933, O, 1, 1, 1.04, 1.1},                {70950, 70955, O, 1, 1, 1.04, 1.1},
      {70969, 70974, O, 1, 1, 1.04, 1.1},                {70990, 70995, O, 1, 1, 1.04, 1.1},
      {71023, 71026, O, 1, 1, 1.02, 1.1},
  };
  int rows = 0;
  for (const List& list : lists) {
    SCOPED_TRACE(list.first);
    for (int id = list.first; id <= list.last; ++id) {
      const BuffInfo& row = Row(id);
      EXPECT_EQ(row.Type, list.type) << id;
      // The unlock pass leaves rows of this kind locked; the owning feature has to release them.
      EXPECT_EQ(row.buffUnlockType, UnlockType::UnlockedFunction) << id;
      EXPECT_EQ(row.buffUnlockType2, UnlockType::Empty) << id;
      ++rows;
    }
    EXPECT_EQ(Row(list.first).BuyCoin, list.firstPrice);
    EXPECT_EQ(Row(list.last).BuyCoin, list.lastPrice);
    EXPECT_EQ(Row(list.first).targetVal, list.firstValue);
    EXPECT_EQ(Row(list.last).targetVal, list.lastValue);
  }
  // Guards the table itself: a range that is mistyped or dropped would change the total.
  EXPECT_EQ(rows, 240);
  EXPECT_EQ(Row(70406).Name[2], "National Flag");
  EXPECT_EQ(Row(70411).BuyCoin, 1E+56);
  EXPECT_EQ(Row(70586).GetName(), "璀璨钻石碎片");
  EXPECT_EQ(Row(70950).Name, (std::vector<std::string>{"月之蛛丝", "月之蛛絲", "Moonsilk Veil", "月糸"}));
  EXPECT_EQ(Row(71026).Name, (std::vector<std::string>{"混沌核", "混沌核", "Core of Chaos", "混沌ノ核"}));
  // Middle rows are pinned singly because the loop reads prices and values at the ends of a range.
  EXPECT_EQ(Row(70824).EffectType, EffectType::BuffTotalPricePro);
  EXPECT_EQ(Row(70824).targetVal, 0.97);
  EXPECT_EQ(Row(70209).EffectType, EffectType::BuildingProduce);
  EXPECT_EQ(Row(70209).targetID, 1001);
  EXPECT_EQ(Row(70209).targetVal, 1.08);
}

TEST_F(FestivalBuffs, PartCases) {
  // Indexes start at 0, so the last row stands at the count minus one.
  const BuffInfo& last = *config->GetBuffsByIdx(config->GetCount() - 1);
  EXPECT_EQ(last.ID, 71026);
  EXPECT_EQ(last.BuyCoin, 1);
  EXPECT_EQ(last.targetVal, 1.1);

  // The minutes-of-production price goes by id; the stored price is 1 like every drop.
  for (int id : {70401, 70403, 70405, 70654, 70657}) {
    EXPECT_EQ(Row(id).BuyCoin, 1) << id;
    EXPECT_EQ(Row(id).EffectType, EffectType::Empty) << id;
  }
  EXPECT_EQ(Row(70403).Desc[2],
            "You will receive a 20 minute hang up gold coin bonus. The purchase price of fireworks is 4 minutes of "
            "mine output.");
  EXPECT_EQ(Row(70654).Desc[2], "You will immediately receive 5 miners.");
  EXPECT_EQ(Row(70655).Desc[0], "您将立刻获得5个煤炭。购买价格为20分钟矿山产出。");

  // These three rows carry 1 as their condition value, while 70826, in the following list, carries
  // 0.
  for (int id : {70823, 70824, 70825}) EXPECT_EQ(Row(id).primaryVal, 1) << id;
  EXPECT_EQ(Row(70826).primaryVal, 0);

  // A later link of a chain: 70302 waits until 70301 is bought, and its gold threshold equals its
  // price.
  const BuffInfo& second = Row(70302);
  EXPECT_EQ(second.buffUnlockType2, UnlockType::BuyBuffID);
  EXPECT_EQ(second.primaryID2, 70301);
  EXPECT_EQ(second.primaryVal, 5E+48);
  EXPECT_EQ(second.BuyCoin, 5E+48);
  // The last of the eleven rows that start at 70506.
  EXPECT_EQ(Row(70516).primaryVal, 1E+62);
  EXPECT_EQ(Row(70776).primaryVal, 2E+81);
  // The chain of node 7320 costs 2.5 times its threshold: 2.5 times 2E+81 is 5E+81. Five steps of
  // ten lead to 5E+86 at its sixth row.
  EXPECT_EQ(Row(70776).BuyCoin, 5E+81);
  EXPECT_EQ(Row(70781).BuyCoin, 5E+86);

  // The last row of node 7294's chain gives what its text says.
  EXPECT_EQ(Row(70705).targetVal, 1.12);
  EXPECT_EQ(Row(70705).Desc[2], "Mines are 12% more efficient.");
}

// Each entry gives the first id, the number of rows and the node that opens the chain. Ids run on
// without gaps, so row i is the head plus i.
TEST_F(FestivalBuffs, FortySevenChains) {
  struct Chain {
    int head, count, node;
  };
  const Chain chains[] = {
      {70301, 7, 7219},  {70308, 7, 7220},  {70501, 5, 7223},  {70506, 11, 7224}, {70517, 6, 7226},
      {70523, 7, 7227},  {70538, 9, 7251},  {70547, 7, 7252},  {70562, 8, 7256},  {70590, 8, 7263},
      {70598, 8, 7264},  {70606, 8, 7265},  {70618, 8, 7274},  {70626, 8, 7275},  {70646, 8, 7280},
      {70662, 8, 7283},  {70670, 8, 7286},  {70686, 8, 7291},  {70698, 8, 7294},  {70722, 8, 7305},
      {70734, 8, 7308},  {70750, 8, 7313},  {70762, 6, 7317},  {70776, 6, 7320},  {70786, 6, 7324},
      {70792, 6, 7325},  {70802, 5, 7329},  {70807, 8, 7333},  {70815, 8, 7335},  {70833, 8, 7339},
      {70841, 7, 7341},  {70854, 8, 7345},  {70868, 9, 7349},  {70877, 8, 7351},  {70885, 7, 7353},
      {70892, 6, 7355},  {70904, 10, 7359}, {70920, 8, 7362},  {70934, 8, 7367},  {70942, 8, 7368},
      {70956, 7, 7371},  {70963, 6, 7373},  {70975, 8, 7377},  {70983, 7, 7378},  {70996, 8, 7382},
      {71004, 8, 7383},  {71012, 11, 7384},
  };
  int rows = 0;
  for (const Chain& chain : chains) {
    SCOPED_TRACE(chain.head);
    const BuffInfo& head = Row(chain.head);
    // The head waits for a node, the later rows for the purchase of their predecessor.
    EXPECT_EQ(head.buffUnlockType2, UnlockType::BuyInheritID);
    EXPECT_EQ(head.primaryID2, chain.node);
    // The first chains step by 100, all others (70506 among them) by 10.
    const double step = chain.head <= 70523 && chain.head != 70506 ? 100 : 10;
    for (int i = 0; i < chain.count; ++i) {
      const BuffInfo& row = Row(chain.head + i);
      ++rows;
      EXPECT_EQ(row.Type, BuffType::Biscuit) << row.ID;
      EXPECT_EQ(row.buffUnlockType, UnlockType::BuildingTotalGetCoin) << row.ID;
      EXPECT_EQ(row.primaryVal2, 1) << row.ID;
      // Every link has a group of its own, for example
      // "BuildingTotalGetCoin_BuyBuffID_Empty_70302". The order within a chain therefore comes
      // from the purchase condition, not from the group walk.
      EXPECT_EQ(config->m_BuffsByKey.at(row.ID),
                std::string("BuildingTotalGetCoin_") + (i == 0 ? "BuyInheritID" : "BuyBuffID") + "_Empty_" +
                    std::to_string(row.ID));
      EXPECT_DOUBLE_EQ(row.BuyCoin, chain.node == 7320 ? 2.5 * row.primaryVal : row.primaryVal) << row.ID;
      // Rounding is needed because a factor such as 1.03 is not exact in binary, so subtracting 1
      // and multiplying by 100 can miss the whole number slightly.
      EXPECT_EQ(StatedPercent(row), std::round((row.targetVal - 1) * 100)) << row.ID;
      // The head has no predecessor to compare with, so the remaining checks start at the second
      // row.
      if (i == 0) continue;
      EXPECT_EQ(row.buffUnlockType2, UnlockType::BuyBuffID) << row.ID;
      EXPECT_EQ(row.primaryID2, row.ID - 1);
      // The tolerance is relative to the step, because large decimal powers are rounded as doubles
      // and their quotient can be slightly off.
      EXPECT_NEAR(row.primaryVal / Row(row.ID - 1).primaryVal, step, step * 1e-12) << row.ID;
    }
    // The next id, if any, is no longer this chain.
    const BuffInfo* after = config->GetBuffInfosByID(chain.head + chain.count);
    if (after) {
      // A row here that still waited for another buff would mean that the count in the table is
      // too small.
      EXPECT_NE(after->buffUnlockType2, UnlockType::BuyBuffID) << after->ID;
    }
  }
  // Together with the 240 list rows this makes 598, the size of the whole range. The two sets
  // cannot overlap, since their first conditions differ.
  EXPECT_EQ(rows, 358);
  EXPECT_EQ(Row(70301).Name[2], "Beach Island");
  EXPECT_EQ(Row(71022).Name, (std::vector<std::string>{"显微镜", "顯微鏡", "Microscope", "顕微鏡"}));
}

TEST_F(FestivalBuffs, EraStandsInIdOrderWithItsTexts) {
  const std::vector<const BuffInfo*> era = Era();
  ASSERT_EQ(era.size(), 598u);
  for (std::size_t i = 0; i < era.size(); ++i) {
    const BuffInfo& row = *era[i];
    if (i > 0) {
      // Strictly rising ids also rule out duplicates.
      EXPECT_LT(era[i - 1]->ID, row.ID);
    }
    // From 70950 on, names and descriptions carry a fourth, Japanese form.
    const std::size_t forms = row.ID >= 70950 ? 4 : 3;
    EXPECT_EQ(row.Name.size(), forms) << row.ID;
    EXPECT_EQ(row.Desc.size(), forms) << row.ID;
    for (const std::string& form : row.Name) EXPECT_FALSE(form.empty()) << row.ID;
    // Limited to total mine output, where the description states the effect as a percentage;
    // fireworks, for example, speak of minutes instead.
    if (row.EffectType == EffectType::BuildingTotalProducePro) {
      EXPECT_EQ(StatedPercent(row), std::round((row.targetVal - 1) * 100)) << row.ID;
    }
  }
  // The era follows the first seasons directly.
  EXPECT_EQ(era.front()->ID, 70001);
  // Counts back 598 rows from the end of the table, so the position holds whatever the number of
  // earlier rows.
  const int firstEraPosition = config->GetCount() - 598;
  EXPECT_EQ(config->GetBuffsByIdx(firstEraPosition - 1)->ID, 6907);
  EXPECT_EQ(Row(70950).Desc[3], "鉱山産出+4%");
}

}  // namespace
