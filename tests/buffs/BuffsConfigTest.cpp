/*
 * Checks how the buff catalogue stores its rows, parses their texts, refuses bad input and chooses
 * tier labels. The first tests feed rows to an empty BuffsConfig through InitBuffs and read them
 * back by group key, by table index and by id. The TierLabels fixture runs the full Init instead
 * and adds a player whose two effect values decide which labels are lifted. The last test reads
 * both tables through DumpRows.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "buffs/BuffsConfig.h"
#include "core/state/UserControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

namespace {

// One row with the given kind and conditions; everything else empty.
void AddRow(BuffsConfig& config, int id, UnlockType c1, UnlockType c2 = UnlockType::Empty,
            UnlockType c3 = UnlockType::Empty, std::string_view price = "100", BuffType type = BuffType::Ordinary) {
  // Only the first effect and the first condition carry a target and a value; the other slots are
  // filled with "0". The price stays a parameter so that the refusal test can vary it.
  config.InitBuffs(id, type, "名`名`Name", EffectType::BuildingProduce, "1002", "2", EffectType::Empty, "0", "0",
                   EffectType::Empty, "0", "0", c1, "1002", "5", c2, "0", "0", c3, "0", "0", "述`述`Desc", price, 0, 0);
}

// Keeps the group's own iteration order, so a comparison also checks the order of the rows.
std::vector<int> Ids(const BuffsConfig::BuffGroup& group) {
  std::vector<int> ids;
  for (const auto& [id, row] : group) ids.push_back(id);
  return ids;
}

// A row with one condition is filed under that kind's name and can share the group. With a second
// condition the key joins all three kinds and the id, so 4001 and 4002 stand apart although their
// conditions are the same. Six rows thus give five groups.
TEST(BuffsConfigFrame, RowsAreFiledUnderTheirUnlockKeyInFirstUseOrder) {
  BuffsConfig config;
  AddRow(config, 3001, UnlockType::BuildingLevelUp1001);
  AddRow(config, 4001, UnlockType::BuildingLevelUp, UnlockType::BuildingLevelUp);
  AddRow(config, 5001, UnlockType::BuildingTotalGetCoin);
  AddRow(config, 3521, UnlockType::BuildingLevelUp1001);
  AddRow(config, 5003, UnlockType::BuildingTotalGetCoin, UnlockType::BuyBuffID);
  AddRow(config, 4002, UnlockType::BuildingLevelUp, UnlockType::BuildingLevelUp);

  EXPECT_EQ(config.GetCount(), 6);
  const auto& groups = config.GetBuffInfos();
  ASSERT_EQ(groups.size(), 5u);
  const std::vector<std::string> keys = {"BuildingLevelUp1001", "BuildingLevelUp_BuildingLevelUp_Empty_4001",
                                         "BuildingTotalGetCoin", "BuildingTotalGetCoin_BuyBuffID_Empty_5003",
                                         "BuildingLevelUp_BuildingLevelUp_Empty_4002"};
  for (std::size_t i = 0; i < keys.size(); ++i)
    EXPECT_EQ(groups.AtIndex(static_cast<std::ptrdiff_t>(i))->first, keys[i]);
  EXPECT_EQ(Ids(groups.at("BuildingLevelUp1001")), (std::vector<int>{3001, 3521}));

  // Table order is the order of the builder calls, whatever the groups.
  const std::vector<int> tableOrder = {3001, 4001, 5001, 3521, 5003, 4002};
  for (int idx = 0; idx < 6; ++idx) EXPECT_EQ(config.GetBuffsByIdx(idx)->ID, tableOrder[static_cast<std::size_t>(idx)]);
  // An index outside the table on either side gives null, as does an unknown id.
  EXPECT_EQ(config.GetBuffsByIdx(-1), nullptr);
  EXPECT_EQ(config.GetBuffsByIdx(6), nullptr);
  // Compares addresses: the lookup by id returns the very row stored in the group, not a copy.
  EXPECT_EQ(config.GetBuffInfosByID(3521), &groups.at("BuildingLevelUp1001").at(3521));
  EXPECT_EQ(config.GetBuffInfosByID(3000), nullptr);
}

TEST(BuffsConfigFrame, BuilderParsesEveryNumberText) {
  // Registered before the row is built, so that the row can find its picture by id.
  engine::Resources::RegisterSprite("Art/Buffs/6701");
  BuffsConfig config;
  // Covers plain, fractional and exponent forms, and a price with a trailing space, which is
  // accepted.
  config.InitBuffs(6701, BuffType::Biscuit, "甲`甲`A`あ", EffectType::BuildingTotalProducePro, "0", "1.5",
                   EffectType::BuffTotalPricePro, "0", "0.01", EffectType::GoldenSwitchPro, "0", "8.72E+30",
                   UnlockType::BuildingTotalGetCoin, "0", "1E+80", UnlockType::BuyBuffID, "6700", "1",
                   UnlockType::Empty, "0", "0", "乙`乙`B`い", "444444444444 ", 3, 7);
  const BuffInfo& row = *config.GetBuffInfosByID(6701);
  // Compared exactly: the parsed text has to give the same double as the literal.
  EXPECT_EQ(row.BuyCoin, 444444444444.0);
  EXPECT_EQ(row.targetVal, 1.5);
  EXPECT_EQ(row.targetVal2, 0.01);
  EXPECT_EQ(row.targetVal3, 8.72E+30);
  EXPECT_EQ(row.primaryVal, 1E+80);
  EXPECT_EQ(row.primaryID2, 6700);
  // Each backtick separates two language forms, so three of them give four entries.
  EXPECT_EQ((std::vector<std::string>{"甲", "甲", "A", "あ"}), row.Name);
  EXPECT_EQ(row.Desc.size(), 4u);
  EXPECT_EQ(row.stratum, 3);
  EXPECT_EQ(row.group, 7);
  ASSERT_NE(row.Icon, nullptr);
  EXPECT_EQ(row.Icon->path(), "Art/Buffs/6701");

  AddRow(config, 6702, UnlockType::UnlockedFunction);
  EXPECT_EQ(config.GetBuffInfosByID(6702)->Icon, nullptr);  // the game ships no such picture
}

TEST(BuffsConfigFrame, BrokenRowsAreRefused) {
  BuffsConfig config;
  AddRow(config, 3001, UnlockType::BuildingLevelUp1001);
  // A second row with the same id throws instead of replacing the first.
  EXPECT_THROW(AddRow(config, 3001, UnlockType::BuildingLevelUp1001), std::logic_error);
  // Standard parsers such as stod would take "nan" and "inf", and would read "1,5" as 1 and "12x"
  // as 12. The whole text has to be a finite number here.
  for (const char* price : {"", "1,5", "abc", "12x", "1E+", "nan", "inf"})
    EXPECT_THROW(AddRow(config, 3002, UnlockType::BuildingLevelUp1001, UnlockType::Empty, UnlockType::Empty, price),
                 std::invalid_argument)
        << '"' << price << '"';
  // A refused row leaves nothing behind, neither in the count nor in the lookup by id.
  EXPECT_EQ(config.GetCount(), 1);
  EXPECT_EQ(config.GetBuffInfosByID(3002), nullptr);

  config.InitHierarchyLabelInfos(1, "甲", "乙", "1,2,3,4");
  // Tier labels follow the same rule: a tier number can be entered once.
  EXPECT_THROW(config.InitHierarchyLabelInfos(1, "甲", "乙", "1,2,3,4"), std::logic_error);
}

class TierLabels : public testing::Test {
 protected:
  void SetUp() override {
    config.Init();
    user = engine::GameObject::Create("UserControl")->AddComponent<UserControl>();
    // The values have to be initialised before Lift sets them.
    user->InitEffectDataValue();
  }
  // Sets how far labels are lifted: up to this tier, and up to this mine ordinal.
  void Lift(int tier, int mineOrdinal) {
    user->SetEffectDataValue(EffectType::HierarchyLabel, 0, tier);
    user->SetEffectDataValue(EffectType::HierarchyLabelBuilding, 0, mineOrdinal);
  }
  BuffsConfig config;
  UserControl* user = nullptr;
};

TEST_F(TierLabels, TwentyLabelsShareDescriptionAndColour) {
  ASSERT_EQ(config.m_HierarchyLabelInfos.size(), 20u);
  for (const auto& [stratum, label] : config.m_HierarchyLabelInfos) {
    EXPECT_EQ(label.Name.size(), 3u) << stratum;
    EXPECT_EQ(label.Color, (std::vector<float>{148, 185, 0, 255}));
  }
  EXPECT_EQ(config.m_HierarchyLabelInfos.AtIndex(0)->first, 1);
  EXPECT_EQ(config.m_HierarchyLabelInfos.at(17).Name,
            (std::vector<std::string>{"阶层：萤火虫", "階層：萤火虫", "Tier: Firefly"}));
  const HierarchyLabelInfo& green = config.m_HierarchyLabelInfos.at(4);
  EXPECT_EQ(green.GetName(), "阶层：绿色");
  // Factors are printed without trailing zeros, so 1.25 stays as it is and 2 has no decimal point.
  EXPECT_EQ(green.GetDesc(1.25), "额外x1.25倍产出");
  EXPECT_EQ(green.GetDesc(2), "额外x2倍产出");
  // A factor that comes out of arithmetic reads as its 15 significant digits.
  EXPECT_EQ(green.GetDesc(1.1 * 1.1), "额外x1.21倍产出");
}

TEST_F(TierLabels, ShownOnceBothEffectValuesReachTheRow) {
  const BuffInfo& tier4Coal = *config.GetBuffInfosByID(3018);  // tier 4 of mine 1002
  ASSERT_EQ(tier4Coal.stratum, 4);
  ASSERT_EQ(tier4Coal.group, 2);
  struct Case {
    int tier, mineOrdinal;
    bool shown;
  };
  // The row needs tier 4 and mine ordinal 2. {3, 20} falls short on the tier and {20, 1} on the
  // mine; {4, 2} meets both exactly.
  for (const Case& c : {Case{0, 0, false}, Case{3, 20, false}, Case{20, 1, false}, Case{4, 2, true},
                        Case{20, 20, true}}) {
    Lift(c.tier, c.mineOrdinal);
    const HierarchyLabelInfo* label = config.GetHierarchyLabelInfos(tier4Coal);
    EXPECT_EQ(label != nullptr, c.shown) << c.tier << "/" << c.mineOrdinal;
    if (label) {
      // The label belongs to the row's own tier, even when tier 20 is lifted.
      EXPECT_EQ(label, &config.m_HierarchyLabelInfos.at(4));
    }
  }

  // Rows without a tier or a mine ordinal (kill rows, candles) never show one.
  Lift(20, 20);
  EXPECT_EQ(config.GetHierarchyLabelInfos(*config.GetBuffInfosByID(3502)), nullptr);
  BuffInfo candle;
  candle.stratum = 5;
  EXPECT_EQ(config.GetHierarchyLabelInfos(candle), nullptr);

  // Without a player state no label is lifted.
  engine::DestroyImmediate(&user->gameObject());
  EXPECT_EQ(config.GetHierarchyLabelInfos(tier4Coal), nullptr);
}

TEST_F(TierLabels, TableDumpListsLabelsThenRowsInTableOrder) {
  std::vector<std::string> seen;
  config.DumpRows([&](const dump::Value& id, const dump::Object& fields) {
    // The first field names the table the entry belongs to; joined with the id it makes a unique
    // text.
    seen.push_back(std::get<std::string>(fields[0].second.data) + ":" + std::to_string(std::get<std::int64_t>(id.data)));
  });
  ASSERT_EQ(seen.size(), 20u + static_cast<std::size_t>(config.GetCount()));
  EXPECT_EQ(seen.front(), "m_HierarchyLabelInfos:1");
  // The labels fill positions 0 to 19, so position 20 is the first buff row.
  EXPECT_EQ(seen[20], "m_Buffs:3001");
  // 3521 follows 3001 directly: rows are dumped in table order, not by id.
  EXPECT_EQ(seen[21], "m_Buffs:3521");
}

}  // namespace
