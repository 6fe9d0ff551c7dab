/*
 * Checks the full effect recalculation, Calc, on a new game. It rebuilds the effect table from
 * defaults, then bought nodes, then bought buffs, and also resets factors kept in the mine rows.
 * The tests change purchases, table rows or levels, call Calc again and read the results, so they
 * depend on a repeated run starting clean and on that order of application.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/EconomyFixture.h"

namespace {

class EffectRecalculationTest : public EconomyTest {
 protected:
  double Effect(EffectType type) const { return user->GetEffectDataValue(type); }
  // Copies the values in table order, so two recalculations can be compared whole.
  std::vector<double> Table() const {
    std::vector<double> values;
    for (const auto& [type, slot] : user->EffectDataValue) values.push_back(slot.Data);
    return values;
  }
  // The run-time factors of every mine and monster row and the monster records.
  std::vector<double> RowFactors() {
    std::vector<double> values;
    for (const auto& [id, row] : hub->m_BuildingsConfig->GetBuildingInfos())
      values.insert(values.end(), {row.LevelPro, row.HierarchyLabelPro, row.BuyPro, row.MinerCount});
    for (const auto& [id, monster] : Save().MonsterDatas) values.push_back(monster.P);
    for (const auto& [uid, form] : Save().MonsterStatisticsDatas) values.push_back(static_cast<double>(form.S));
    return values;
  }
  // Marks all nodes and buffs as bought without paying, which brings every purchasable effect into
  // the run at once.
  void BuyEverything() {
    for (auto& [id, node] : Save().InheritDatas) node.S = InfoState::B;
    for (auto& [id, buff] : Save().BuffDatas) buff.S = InfoState::B;
  }
};

TEST_F(EffectRecalculationTest, AFreshSaveGivesTheNeutralTableWithTheOfflineDefaults) {
  for (const auto& [type, slot] : user->EffectDataValue) {
    const int kind = static_cast<int>(type);
    double expected = 0;
    // The two offline kinds are tested before the range, as their defaults are neither 0 nor 1.
    if (type == EffectType::OfflineRevenuePro)
      expected = 0.3;
    else if (type == EffectType::OfflineRevenueBestSecondTime)
      expected = 10800;
    else if (kind >= 13 && kind <= 29)
      expected = 1;
    EXPECT_EQ(slot.Data, expected) << engine::EnumToName(type);
  }
  EXPECT_EQ(Mine(1001).L, 0) << "no start level without a bonus";
  for (int form = 0; form < 3; ++form) EXPECT_EQ(user->GetMonsterStatisticsDataByID(2001, form)->S, InfoState::U);
  EXPECT_EQ(user->GetMonsterStatisticsDataByID(2002, 0)->S, InfoState::N);
}

TEST_F(EffectRecalculationTest, RunningItTwiceWithEverythingBoughtGivesTheSameTable) {
  BuyEverything();
  MineRow(1005).LevelPro = 7;  // left over from an earlier run: reset, not stacked
  user->Calc();
  const std::vector<double> table = Table(), rows = RowFactors();
  EXPECT_NE(MineRow(1005).LevelPro, 7);
  // Proof that the purchases took effect; two neutral tables would be equal as well.
  EXPECT_GT(Effect(EffectType::HierarchyLabel), 0);
  user->Calc();
  // Exact comparison: a factor multiplied onto its old value, or a sum added twice, would differ
  // here.
  EXPECT_EQ(Table(), table);
  EXPECT_EQ(RowFactors(), rows);
}

// The order shows in HierarchyLabel, a kind that is set: the node writes 10, then the buff writes
// 3, and 3 remains. Applied the other way round, 10 would remain.
TEST_F(EffectRecalculationTest, NodesApplyAfterTheDefaultsAndBuffsAfterTheNodes) {
  BuyNode(7031);  // Qimeila
  BuyNode(7050);  // HierarchyLabel 10
  BuyNode(7096);  // BuffTotalPricePro x 0.99
  BuyBuffRecord(6220);
  BuyBuffRecord(6246);
  // A buff of a set kind, bought after the node of that kind.
  BuffRow(6412).EffectType = EffectType::HierarchyLabel;
  BuffRow(6412).targetVal = 3;
  BuyBuffRecord(6412);
  // From here on, the list holds the events of this one recalculation.
  heard.clear();
  user->Calc();
  EXPECT_DOUBLE_EQ(Effect(EffectType::OfflineRevenuePro), 0.3 * 1.14286);
  EXPECT_EQ(Effect(EffectType::OfflineRevenueBestSecondTime), 97200);
  EXPECT_DOUBLE_EQ(Effect(EffectType::CoordinationTotalPricePro), 0.98);
  EXPECT_EQ(Effect(EffectType::HierarchyLabel), 3) << "the buff overrides the node";
  // Three factors of 0.99 make 0.970299. Node 7096 brings one, the other purchases the remaining
  // two, which matches the three events below.
  EXPECT_DOUBLE_EQ(Effect(EffectType::BuffTotalPricePro), 0.99 * 0.99 * 0.99);
  EXPECT_EQ(Heard("buffTotalPriceChange"), 3) << "one per multiplication of the buff price factor";
  EXPECT_EQ(heard.size(), 3u) << "and no other event";
}

TEST_F(EffectRecalculationTest, Mine1001TakesTheBonusStartLevelOnlyAtLevelZero) {
  BuyNode(7123);  // MinerInitLevel 5
  user->Calc();
  EXPECT_EQ(Mine(1001).L, 5);
  SetLevel(1001, 2);
  user->Calc();
  EXPECT_EQ(Mine(1001).L, 2) << "a level above 0 is kept";
  // A value with a fraction is cut.
  hub->m_InheritsConfig->m_InheritInfos.at(7123).DataValue = 3.9;
  // The level must go back to 0, or the 2 from before would be kept and the new bonus never read.
  // The bonus of 3.9 then gives level 3, not 4.
  SetLevel(1001, 0);
  user->Calc();
  EXPECT_EQ(Mine(1001).L, 3);
}

}  // namespace
