/*
 * Checks the 132 buff rows with ids from 6201 to 6907, which stand as one unbroken block in the
 * catalogue. The first test finds the block by its first id and steps through it beside a list of
 * expected ids, checking who controls each row's unlocking. The others look rows up by id or group
 * and compare their conditions, effects, texts and prices with literals or short formulas. The
 * tests only read the shared config, so they do not depend on each other's order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buffs/BuiltCatalogue.h"

namespace {

class NewsInstituteBuffs : public BuiltCatalogue {
 protected:
  // Scans the table from the front and returns a zero-based index, or -1 when no row has the id.
  // Callers must rule out -1 before using the result as an index.
  static int PositionOf(int id) {
    for (int idx = 0; idx < config->GetCount(); ++idx)
      if (config->GetBuffsByIdx(idx)->ID == id) return idx;
    return -1;
  }
};

// Expands inclusive ranges in the order given: {6201, 6252} adds 52 ids. A range whose first id
// exceeds its last adds nothing.
std::vector<int> Ids(std::initializer_list<std::pair<int, int>> ranges) {
  std::vector<int> ids;
  for (auto [first, last] : ranges)
    for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

// The ranges add up to 52 + 10 + 7 + 22 + 20 + 7 + 7 + 7 = 132. Ids in the gaps, such as 6311 and
// 6401, are not expected in the block.
const std::vector<int> kFamily = Ids({{6201, 6252}, {6301, 6310}, {6312, 6318}, {6402, 6423}, {6501, 6520},
                                      {6701, 6707}, {6801, 6807}, {6901, 6907}});

TEST_F(NewsInstituteBuffs, HundredThirtyTwoRowsInIdOrderOwnedByTheirFeatures) {
  ASSERT_EQ(kFamily.size(), 132u);
  const int first = PositionOf(6201);
  ASSERT_GE(first, 0);
  for (std::size_t i = 0; i < kFamily.size(); ++i) {
    const BuffInfo& row = *config->GetBuffsByIdx(first + static_cast<int>(i));
    // A fatal check, because one missing or extra row would shift all later positions and bury the
    // real cause under follow-up failures.
    ASSERT_EQ(row.ID, kFamily[i]) << "position " << first + static_cast<int>(i);
    EXPECT_EQ(row.Name.size(), 3u) << row.ID;
    EXPECT_EQ(row.Desc.size(), 3u) << row.ID;
    EXPECT_EQ(row.stratum, 0) << row.ID;
    EXPECT_EQ(row.group, 0) << row.ID;
    const bool ownConditions = row.ID == 6301 || (row.ID >= 6312 && row.ID <= 6318);
    // Comparing two booleans tests both directions: the eight rows with their own conditions must
    // not be feature-owned, and the other 124 must be.
    EXPECT_EQ(row.buffUnlockType == UnlockType::UnlockedFunction, !ownConditions) << row.ID;
    const bool special = (row.ID >= 6301 && row.ID <= 6318) || (row.ID >= 6402 && row.ID <= 6416);
    EXPECT_EQ(row.Type, special ? BuffType::Special : BuffType::Ordinary) << row.ID;
  }

  // The never-read numbers of the feature-owned rows, as the features carry them.
  const auto pq = [](int id) { return std::make_pair(Row(id).primaryID, Row(id).primaryVal); };
  EXPECT_EQ(pq(6201), std::make_pair(0.0, 0.0));
  EXPECT_EQ(pq(6302), std::make_pair(9019.0, 1.0));
  EXPECT_EQ(pq(6310), std::make_pair(9019.0, 1.0));
  EXPECT_EQ(pq(6402), std::make_pair(0.0, 1.0));
  EXPECT_EQ(pq(6416), std::make_pair(0.0, 1.0));
  EXPECT_EQ(pq(6417), std::make_pair(0.0, 0.0));
  EXPECT_EQ(pq(6516), std::make_pair(9016.0, 1.0));
}

TEST_F(NewsInstituteBuffs, InstituteConditionsAndSharedGroup) {
  const BuffInfo& institute = Row(6301);
  // A row with more than one condition gets a key of its own, built from its three unlock type
  // names and its id.
  EXPECT_EQ(config->m_BuffsByKey.at(6301), "BuyAchievementID_BuildingLevelUp_Empty_6301");
  EXPECT_EQ(institute.primaryID, 20107);
  EXPECT_EQ(institute.primaryVal, 1);
  EXPECT_EQ(institute.buffUnlockType2, UnlockType::BuildingLevelUp);
  // The second condition asks for mine 1001 at level 7, on top of the achievement in the first
  // slot.
  EXPECT_EQ(institute.primaryID2, 1001);
  EXPECT_EQ(institute.primaryVal2, 7);

  // These rows have a single condition of the same type, so they share one group. Each still waits
  // for a different node, listed here in group order.
  const auto& group = config->GetBuffInfos().at("BuyInheritID");
  const int nodes[] = {7285, 7287, 7295, 7316, 7321, 7338, 7340};
  const int partners[] = {1002, 1004, 1006, 1008, 1010, 1012, 1014};
  ASSERT_EQ(group.size(), 7u);
  for (int k = 0; k < 7; ++k) {
    const BuffInfo& row = group.AtIndex(k)->second;
    SCOPED_TRACE(row.ID);
    EXPECT_EQ(row.ID, 6312 + k);
    EXPECT_EQ(row.primaryID, nodes[k]);
    EXPECT_EQ(row.primaryVal, 1);
    // The first two rows raise miner output by 30%, the other five by 20%; the partner mine gains
    // 5% in all seven.
    EXPECT_EQ(row.targetVal, k < 2 ? 1.3 : 1.2);
    EXPECT_EQ(row.targetID2, partners[k]);
    EXPECT_EQ(row.targetVal2, 1.05);
  }
  EXPECT_EQ(Row(6312).Desc[2], "Miner output increased by 30%, and coal output increased by 5%.");
  EXPECT_EQ(Row(6312).Desc[0], "矿工产出提升30%，煤炭产出提升5%。");
  EXPECT_EQ(Row(6318).BuyCoin, 5E+81);

  // Research steps double in price from 1E+15; 6310 acts through its second slot only.
  for (int id = 6302; id <= 6310; ++id) EXPECT_EQ(Row(id).BuyCoin, 1E+15 * (1 << (id - 6302))) << id;
  EXPECT_EQ(Row(6310).EffectType, EffectType::Empty);
  EXPECT_EQ(Row(6310).EffectType2, EffectType::BuildingProducePro);
  EXPECT_EQ(Row(6310).targetID2, 1010);
  // The value is a bare 0.05 here, not a multiplier such as the 1.05 in the experiments' second
  // slot.
  EXPECT_EQ(Row(6310).targetVal2, 0.05);
  EXPECT_EQ(Row(6306).EffectType, EffectType::Empty);
}

TEST_F(NewsInstituteBuffs, TickerRows) {
  // Fortune # 00i: mine 1001 + i, 7% more and 7% cheaper; Fate # 00i: 3.47 - 0.13 (i - 1) and 13% cheaper.
  for (int i = 1; i <= 19; ++i) {
    // Both series run in step with i: i = 1 pairs 6201 with 6227, and i = 19 pairs 6219 with 6245.
    const BuffInfo& fortune = Row(6200 + i);
    const BuffInfo& fate = Row(6226 + i);
    EXPECT_EQ(fortune.targetID, 1001 + i);
    EXPECT_EQ(fortune.targetVal, 1.07);
    EXPECT_EQ(fortune.EffectType2, EffectType::BuildingPrice);
    EXPECT_EQ(fortune.targetVal2, 0.93);
    EXPECT_EQ(fate.targetID2, 1001 + i);
    // For i = 10 the formula gives 3.47 - 1.17 = 2.30. The tolerance absorbs the rounding of the
    // decimal steps.
    EXPECT_NEAR(fate.targetVal, 3.47 - 0.13 * (i - 1), 1e-12) << fate.ID;
    EXPECT_EQ(fate.targetVal2, 0.87);
  }
  const BuffInfo& fate10 = Row(6236);
  EXPECT_EQ(fate10.Name, (std::vector<std::string>{"运势#010", "運勢#010", "Fate # 010"}));
  EXPECT_EQ(fate10.targetID, 1011);
  EXPECT_EQ(fate10.targetVal, 2.3);
  EXPECT_EQ(fate10.targetVal2, 0.87);
  EXPECT_EQ(fate10.BuyCoin, 7.77E+49);
  // Prices do not climb evenly: the step from 6244 to 6245 is a hundredfold.
  EXPECT_EQ(Row(6244).BuyCoin, 7.77E+58);
  EXPECT_EQ(Row(6245).BuyCoin, 7.77E+60);
  EXPECT_EQ(Row(6219).BuyCoin, 1.47778E+53);
  // The text states the gain over the base, so a multiplier of 3.47 reads as 247%, and 0.87 as 13%
  // off.
  EXPECT_EQ(Row(6227).Desc[2], "Coal productivity increased by 247% and purchase costs decreased by 13%.");
  EXPECT_EQ(Row(6201).Desc[0], "煤炭生产力提高7%，其购买成本\n降低7%。");
  // The no-break spaces are part of the expected text; ordinary spaces would fail the comparison.
  EXPECT_EQ(Row(6201).Desc[2], "Coals are 7%\u00A0more efficient and 7%\u00A0cheaper.");

  // The bonuses cost 1 gold and act only through the purchase.
  for (int id : {6225, 6226, 6251, 6252}) {
    EXPECT_EQ(Row(id).BuyCoin, 1) << id;
    EXPECT_EQ(Row(id).EffectType, EffectType::Empty) << id;
    EXPECT_EQ(Row(id).EffectType2, EffectType::Empty) << id;
  }
  EXPECT_EQ(Row(6251).GetName(), "偏财运势");
  const BuffInfo& cheaper = Row(6246);
  EXPECT_EQ(cheaper.EffectType3, EffectType::BuildingTotalProducePro);
  EXPECT_EQ(cheaper.targetVal3, 1.01);
  EXPECT_EQ(Row(6247).targetVal, 1.13);
  EXPECT_EQ(Row(6248).targetVal, 1.1);
  EXPECT_EQ(Row(6248).Desc[2], "You gain another +10% of your regular mines output while the game is closed.");
  EXPECT_EQ(Row(6224).EffectType, EffectType::MonsterProduce);
}

TEST_F(NewsInstituteBuffs, SeasonPrices) {
  struct Case {
    int id;
    double price;
  };
  const Case cases[] = {
      {6402, 2525},         {6403, 7575},          {6415, 4025665575},   {6416, 2525252525252520},
      {6417, 252525252525}, {6423, 252525252525},  {6501, 999},          {6512, 2045952},
      {6513, 530909559},    {6520, 1161099205533}, {6701, 444444444444}, {6707, 444444444444},
      {6801, 1E+6},         {6807, 1E+24},         {6901, 1E+6},         {6907, 1E+24},
  };
  // Exact equality works for the long prices too: 2525252525252520 is below 2^53, so a double
  // holds it without rounding.
  for (const Case& c : cases) EXPECT_EQ(Row(c.id).BuyCoin, c.price) << c.id;
  EXPECT_EQ(Row(6416).targetVal, 1.2);
  EXPECT_EQ(Row(6416).targetVal3, 0.98);
  EXPECT_EQ(Row(6520).targetVal, 1.09);
  EXPECT_EQ(Row(6514).EffectType2, EffectType::BuffTotalPricePro);
  EXPECT_EQ(Row(6707).Desc[2], "Mines are 2% more efficient.");
}

}  // namespace
