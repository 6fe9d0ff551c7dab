/*
 * Checks the equipment tables and the rules that draw, roll, describe and wear items. Chest draws
 * pick an item level from a cumulative table limited by the player's level, then a quality from
 * that level's own table. A worn item's value sits in its slot record, and CheckSuit stores the
 * key of an active set in the save, which GetAttribute and GetAtt2 then consult. Scripted random
 * numbers pin the exact borders, while long runs of real draws check the spread.
 */
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "core/PlayerStateFixture.h"
#include "core/state/SaveRecordsItems.h"
#include "platform/engine/Random.h"

namespace {

using Q = EquipmentQualityType;
using T = EquipmentType;

// Goes through the hub's instance at each call, so it is usable only once a GameConfig is up.
const EquipmentConfig& Equipment() { return *GameConfig::Instance->m_EquipmentConfig; }

// A save with the six empty slots of a new game.
class EquipmentConfigTest : public PlayerStateTest {
 protected:
  // The base class runs first because Save() dereferences the player state and its save.
  void SetUp() override {
    PlayerStateTest::SetUp();
    Save().EquipmentDatas = NewEquipmentRecords();
  }
  static SavedData& Save() { return *UserControl::Instance->SData; }

  // Wears an item of that level and quality in the slot, with its value and set bonus.
  static void Wear(T slot, int level, Q quality, double value) {
    // The slot record must already exist, as at() does not create one. Wearing does not call
    // CheckSuit, so the stored set key stays as it was until the test does.
    EquipmentData& data = Save().EquipmentDatas.at(slot);
    data.ID = std::to_string(level) + "_" + std::string(engine::EnumToName(slot));
    data.Level = level;
    data.Type = slot;
    data.QualityType = quality;
    // Cleared first so that wearing a second item in the slot replaces the values. Attribute 1 is
    // the item's value and attribute 2 a tenth of it: 44 gives 4.4.
    data.Attributes.clear();
    data.Attributes.Add(1, value);
    data.Attributes.Add(2, value * 10 / 100);
  }

  // The item level of one draw from the chest kind.
  static int DrawLevel(int chest) {
    int level = 0;
    Equipment().GetEquipmentQuality(chest, level);
    return level;
  }

  // The quality drawn with the level draw levelDraw and the quality draw qualityDraw.
  static Q ScriptedQuality(int chest, int levelDraw, int qualityDraw, int& level) {
    // One chest draw takes two integers, first the level and then the quality, so their order here
    // matters.
    engine::Random::ScriptInts({levelDraw, qualityDraw});
    return Equipment().GetEquipmentQuality(chest, level);
  }
};

TEST_F(EquipmentConfigTest, TemplatesByLevelThenSlotWithTheirTexts) {
  const auto& templates = Equipment().GetEquipmentInfos();
  // 11 levels times 6 slots. The index is (level - 1) * 6 plus the slot's place, so "2_Weapons" is
  // at 6 and "11_Boots" at 65.
  ASSERT_EQ(templates.size(), 66u);
  EXPECT_EQ(templates.AtIndex(0)->first, "1_Weapons");
  EXPECT_EQ(templates.AtIndex(5)->first, "1_Boots");
  EXPECT_EQ(templates.AtIndex(6)->first, "2_Weapons");
  EXPECT_EQ(templates.AtIndex(65)->first, "11_Boots");

  const EquipmentInfo* helmet = Equipment().GetEquipmentInfosByID("3_Helmet");
  ASSERT_NE(helmet, nullptr);
  EXPECT_EQ(helmet->Level, 3);
  EXPECT_EQ(helmet->Type, T::Helmet);
  ASSERT_NE(helmet->Icon, nullptr);
  EXPECT_EQ(helmet->Icon->path(), "Art/Equipments/3_Helmet");
  EXPECT_EQ(Equipment().GetEquipmentInfosByID("12_Helmet"), nullptr);
  EXPECT_EQ(Equipment().GetEquipmentInfosByID(""), nullptr);

  // Names follow the language at the time of the call, with 1 for traditional Chinese and 2 for
  // English. Empty and End have no colour, so the plain name comes back.
  SetLanguage(2);
  EXPECT_EQ(Equipment().GetEquipmentInfosByID("7_Shield")->GetName(Q::Empty), "Premium Staff");
  EXPECT_EQ(Equipment().GetEquipmentInfosByID("10_Helmet")->GetName(Q::End), "Immortal Helmet");
  SetLanguage(1);
  EXPECT_EQ(Equipment().GetEquipmentInfosByID("1_Helmet")->GetName(Q::Empty), "新手頭盔");
  for (const auto& [key, info] : templates) {
    // The texts stand in the order of the language numbers, starting with simplified Chinese at 0.
    EXPECT_EQ(info.Att2, (std::vector<std::string>{"【套装】装备属性效果+10%", "【套裝】裝備屬性效果+10%",
                                                    "[Set] All Attr+10%"}))
        << key;
  }
}

TEST_F(EquipmentConfigTest, RangesForEveryLevelAndQualityAnItemCanHave) {
  const auto& ranges = Equipment().m_EquipmentAttribute;
  // Level 1 lists 3 qualities and each of the other ten levels 4, which makes 43, times 6 slots.
  ASSERT_EQ(ranges.size(), 258u);
  // The qualities an item level lists, lowest first.
  const std::map<int, std::vector<Q>> qualities = {{1, {Q::White, Q::Green, Q::Blue}},
                                                   {2, {Q::White, Q::Green, Q::Blue, Q::Purple}},
                                                   {3, {Q::Green, Q::Blue, Q::Purple, Q::Gold}},
                                                   {4, {Q::Green, Q::Blue, Q::Purple, Q::Gold}},
                                                   {5, {Q::Blue, Q::Purple, Q::Gold, Q::Red}}};
  // Looks a range up by the key a real record would build, such as "5_Gold_Helmet". The result is
  // null where the table has no such range.
  auto range = [&](int level, Q quality, T slot) {
    EquipmentData keys;
    keys.Level = level;
    keys.QualityType = quality;
    keys.Type = slot;
    return ranges.Get(keys.GetUID());
  };
  for (int level = 1; level <= 11; ++level) {
    // Levels 5 to 11 share one list of qualities.
    const auto& listed = qualities.at(std::min(level, 5));
    // Tries all six qualities, so a range that should not exist fails as well as a missing one.
    for (int q = 1; q <= 6; ++q) {
      const bool listedQuality = std::find(listed.begin(), listed.end(), Q(q)) != listed.end();
      for (int slot = 1; slot <= 6; ++slot)
        EXPECT_EQ(range(level, Q(q), T(slot)) != nullptr, listedQuality) << level << " " << q << " " << slot;
    }
    for (Q quality : listed) {
      SCOPED_TRACE(testing::Message() << level << " " << engine::EnumToName(quality));
      EXPECT_EQ(range(level, quality, T::Shield)->Min, range(level, quality, T::Weapons)->Min);
      EXPECT_EQ(range(level, quality, T::Shield)->Max, range(level, quality, T::Weapons)->Max);
      EXPECT_EQ(range(level, quality, T::Armor)->Min, range(level, quality, T::Helmet)->Min);
      EXPECT_EQ(range(level, quality, T::Armor)->Max, range(level, quality, T::Helmet)->Max);
      // Boots share the weapons' lower bound up to level 6 and have their own from level 7 on.
      EXPECT_EQ(range(level, quality, T::Boots)->Min == range(level, quality, T::Weapons)->Min, level <= 6);
    }
  }
  // The f suffix matters here: 0.0001 as a double is a different number from 0.0001f, and the
  // comparison is exact.
  EXPECT_EQ(range(1, Q::White, T::Weapons)->Min, 0.0001f);
  EXPECT_EQ(range(11, Q::Red, T::Belt)->Max, 91.0f);
  EXPECT_EQ(range(7, Q::Blue, T::Boots)->Min, 0.501f);
  EXPECT_GT(range(2, Q::White, T::Helmet)->Min, range(2, Q::White, T::Helmet)->Max) << "kept as shipped";
}

// Each entry is the highest draw that still gives its level, so a level's share is the difference
// from the entry before. In the rare table level 6 has 10240 - 2560 = 7680.
TEST_F(EquipmentConfigTest, ChestTablesAreCumulative) {
  const auto& common = Equipment().m_EquipmentLevelPro1;
  const auto& rare = Equipment().m_EquipmentLevelPro2;
  ASSERT_EQ(common.size(), 11u);
  ASSERT_EQ(rare.size(), 11u);
  EXPECT_EQ(common.at(1), 1000);
  EXPECT_EQ(common.at(6), 10125);
  EXPECT_EQ(common.at(11), 11480);
  EXPECT_EQ(rare.at(5), 2560);
  EXPECT_EQ(rare.at(6), 10240);
  EXPECT_EQ(rare.at(11), 13700);
  // Two equal neighbours would leave the higher level without any draw.
  for (int level = 2; level <= 11; ++level) {
    EXPECT_GT(common.at(level), common.at(level - 1));
    EXPECT_GT(rare.at(level), rare.at(level - 1));
  }
  EXPECT_EQ(Equipment().m_EquipmentQualityPro1.at(1).size(), 3u);
  // The third of the four qualities listed for level 7. Its 3000 is the last draw that gives Gold;
  // 3001 gives Red.
  EXPECT_EQ(Equipment().m_EquipmentQualityPro2.at(7).AtIndex(2)->first, Q::Gold);
  EXPECT_EQ(Equipment().m_EquipmentQualityPro2.at(7).AtIndex(2)->second, 3000);
}

// A bracket spans ten player levels: 10 is still in bracket 1, 11 starts bracket 2, and 55 falls
// in bracket 6. Level 0 counts as bracket 1.
TEST_F(EquipmentConfigTest, PlayerLevelPicksTheBracketOfDrawnLevels) {
  struct Case {
    int playerLevel;
    int bracket;
  };
  const Case cases[] = {
      {0, 1}, {1, 1}, {10, 1}, {11, 2}, {55, 6}, {110, 11},
      {111, 11},  // past the last bracket the best one stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playerLevel);
    Save().PlayerLevel = c.playerLevel;
    std::set<int> levels;
    for (int draw = 0; draw < 3000; ++draw) levels.insert(DrawLevel(1));
    EXPECT_EQ(*levels.begin(), 1);
    EXPECT_EQ(*levels.rbegin(), c.bracket) << "levels reach the bracket and stop there";
    // With 1 as the lowest and the bracket as the highest, this count means that no level in
    // between was left out.
    EXPECT_EQ(levels.size(), static_cast<std::size_t>(c.bracket));
  }
}

TEST_F(EquipmentConfigTest, RareChestAtBracketSixGivesLevelSixThreeTimesInFour) {
  // Player level 60 is bracket 6, so level draws run up to 10240.
  Save().PlayerLevel = 60;
  int level = 0;
  ScriptedQuality(2, 2560, 1, level);
  EXPECT_EQ(level, 5);
  ScriptedQuality(2, 2561, 1, level);
  EXPECT_EQ(level, 6);
  ScriptedQuality(2, 10240, 1, level);
  EXPECT_EQ(level, 6);

  // Without this the counting below would not start from real random draws.
  engine::Random::ClearScript();
  int sixes = 0;
  const int draws = 8000;
  for (int draw = 0; draw < draws; ++draw) sixes += DrawLevel(2) == 6;
  // 7680 of 10240 is 0.75. Over 8000 draws the standard deviation is about 0.005, so the tolerance
  // is roughly four times that.
  EXPECT_NEAR(static_cast<double>(sixes) / draws, 7680.0 / 10240, 0.02);
}

TEST_F(EquipmentConfigTest, QualitiesThatAreNeverDrawn) {
  // The top bracket, so that the weights of all eleven levels can be drawn.
  Save().PlayerLevel = 110;
  struct Case {
    int chest;
    int levelDraw;  // the level table's weight of the item level
    int qualityDraw;
    int level;
    Q quality;
  };
  // Level 1 lists White, Green and Blue. The common chest gives White up to 5000 and Green up to
  // 10000, which leaves nothing for Blue; the rare chest starts at Blue. A level draw equal to a
  // table entry still belongs to that entry's level.
  const Case cases[] = {
      // The common chest never reaches an item level's last listed quality.
      {1, 1000, 1, 1, Q::White},
      {1, 1000, 5000, 1, Q::White},
      {1, 1000, 5001, 1, Q::Green},
      {1, 1000, 10000, 1, Q::Green},
      {1, 2000, 9001, 2, Q::Blue},
      {1, 2000, 10000, 2, Q::Blue},
      {1, 4500, 4500, 4, Q::Green},
      {1, 4500, 10000, 4, Q::Purple},
      {1, 11480, 1, 11, Q::Blue},
      {1, 11480, 10000, 11, Q::Gold},
      // The rare chest never draws the first two listed qualities.
      {2, 10, 1, 1, Q::Blue},
      {2, 40, 1, 2, Q::Blue},
      {2, 40, 3001, 2, Q::Purple},
      {2, 160, 1, 3, Q::Purple},
      {2, 13700, 3000, 11, Q::Gold},
      {2, 13700, 3001, 11, Q::Red},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "chest " << c.chest << " draws " << c.levelDraw << ", " << c.qualityDraw);
    // Starts at a value that is no item level, so the check fails if the draw does not fill it in.
    int level = 0;
    EXPECT_EQ(ScriptedQuality(c.chest, c.levelDraw, c.qualityDraw, level), c.quality);
    EXPECT_EQ(level, c.level);
  }
  int level = 0;
  // Green tells the two tables apart: wherever it is listed it is among the first two qualities,
  // which the rare chest does not draw.
  EXPECT_EQ(ScriptedQuality(3, 1000, 10000, level), Q::Green) << "any other kind draws like the common chest";
}

TEST_F(EquipmentConfigTest, SlotsAreDrawnFromWeaponsToBoots) {
  std::set<T> slots;
  for (int draw = 0; draw < 300; ++draw) slots.insert(Equipment().GetEquipmentType());
  // Comparing the whole set also rules out Empty and End as drawn slots.
  EXPECT_EQ(slots, (std::set<T>{T::Weapons, T::Shield, T::Helmet, T::Armor, T::Belt, T::Boots}));
}

TEST_F(EquipmentConfigTest, ValueRollsWithinTheRangeBeltsInWholeSeconds) {
  EquipmentData belt;
  belt.ID = "2_Belt";
  belt.Level = 2;
  belt.Type = T::Belt;
  belt.QualityType = Q::White;
  // A belt's roll is cut to whole seconds, so 11.7 becomes 11 and, with a range of 10 to 12, the
  // top value is rare.
  engine::Random::ScriptFloats({11.7f, 12.0f});
  EXPECT_EQ(Equipment().GetEquipmentAttribute(belt), 11);
  EXPECT_EQ(Equipment().GetEquipmentAttribute(belt), 12) << "only a draw on the bound itself gives 12";
  for (int draw = 0; draw < 200; ++draw) {
    const double value = Equipment().GetEquipmentAttribute(belt);
    EXPECT_EQ(value, std::floor(value));
    EXPECT_GE(value, 10);
    EXPECT_LE(value, 12);
  }

  EquipmentData helmet{"2_Helmet", 2, T::Helmet, Q::White, {}};
  for (int draw = 0; draw < 200; ++draw) {
    const double value = Equipment().GetEquipmentAttribute(helmet);
    EXPECT_GE(value, 0.03) << "a range with its Min above its Max draws between the two";
    EXPECT_LE(value, 0.0301);
  }
  engine::Random::ScriptFloats({0.071234567f});
  // Values other than a belt's are rounded to five decimals: 0.071234567 becomes 0.07123.
  EXPECT_EQ(Equipment().GetEquipmentAttribute(EquipmentData{"5_Helmet", 5, T::Helmet, Q::Gold, {}}), 0.07123);

  // Only one number is queued for three calls. The first two find no template or no range and
  // return 0, so the third must still receive the 0.5.
  engine::Random::ScriptFloats({0.5f});
  EXPECT_EQ(Equipment().GetEquipmentAttribute(EquipmentData{"12_Helmet", 12, T::Helmet, Q::Gold, {}}), 0)
      << "no template";
  EXPECT_EQ(Equipment().GetEquipmentAttribute(EquipmentData{"1_Helmet", 1, T::Helmet, Q::Red, {}}), 0)
      << "no range for the quality";
  EXPECT_EQ(Equipment().GetEquipmentAttribute(EquipmentData{"5_Helmet", 5, T::Helmet, Q::Gold, {}}), 0.5)
      << "neither miss drew a value";
}

TEST_F(EquipmentConfigTest, DisplayTexts) {
  SetLanguage(2);
  const EquipmentInfo& helmet = *Equipment().GetEquipmentInfosByID("3_Helmet");
  const EquipmentInfo& belt = *Equipment().GetEquipmentInfosByID("3_Belt");
  const EquipmentInfo& sword = *Equipment().GetEquipmentInfosByID("11_Weapons");
  // Fractions are shown as percentages with two decimals, so 0.0712 reads 7.12%. Belts show whole
  // seconds, cut and not rounded: 25.9 reads 25.
  EXPECT_EQ(helmet.GetAtt1(0.0712), "Mines are 7.12% more efficient.");
  EXPECT_EQ(belt.GetAtt1(25), "Chest produce 25sec sooner.");
  EXPECT_EQ(belt.GetAtt1(25.9), "Chest produce 25sec sooner.");
  EXPECT_EQ(sword.GetAtt1(12.345678), "Monsters drop +1,234.57%");
  EXPECT_EQ(sword.GetAtt1(0), "Monsters drop +0.00%");

  EXPECT_EQ(helmet.GetName(Q::White), "<color=#FFFFFF>Rare helmet</color>");
  EXPECT_EQ(helmet.GetName(Q::Purple), "<color=#7030a0>Rare helmet</color>");
  EXPECT_EQ(helmet.GetName(Q::Red), "<color=#c00000>Rare helmet</color>");
  EXPECT_EQ(helmet.GetName(Q::Empty), "Rare helmet");

  Wear(T::Helmet, 3, Q::Blue, 0.06);
  const EquipmentData& worn = Save().EquipmentDatas.at(T::Helmet);
  // The set line is grey unless the flag is true or the save's active set key equals the item's
  // own, "3_Blue" here.
  EXPECT_EQ(helmet.GetAtt2(worn, false), "<color=#5E5E5E>[Set] All Attr+10%</color>");
  EXPECT_EQ(helmet.GetAtt2(worn, true), "<color=#FFFFFF>[Set] All Attr+10%</color>");
  Save().EquipmentSuitLevel = "3_Blue";
  EXPECT_EQ(helmet.GetAtt2(worn, false), "<color=#FFFFFF>[Set] All Attr+10%</color>");
}

TEST_F(EquipmentConfigTest, FourItemsOfOneLevelAndQualityMakeTheSet) {
  Wear(T::Weapons, 5, Q::Gold, 0.35);
  Wear(T::Shield, 5, Q::Gold, 0.36);
  Wear(T::Helmet, 5, Q::Gold, 0.18);
  // The belt shares only the quality and the boots neither level nor quality, so neither counts
  // towards the three items of "5_Gold".
  Wear(T::Belt, 4, Q::Gold, 44);
  Wear(T::Boots, 3, Q::Blue, 0.12);
  EXPECT_FALSE(Equipment().CheckSuit()) << "three are not a set";
  EXPECT_EQ(Save().EquipmentSuitLevel, "");

  Wear(T::Armor, 5, Q::Gold, 0.17);
  // Besides returning the result, CheckSuit writes the set's key into the save, and the attribute
  // reads below depend on it.
  EXPECT_TRUE(Equipment().CheckSuit());
  EXPECT_EQ(Save().EquipmentSuitLevel, "5_Gold");
  // An item of the active set adds its second attribute, a tenth of its value, to the first.
  EXPECT_DOUBLE_EQ(Equipment().GetAttribute(T::Weapons), 0.35 + 0.035);
  EXPECT_DOUBLE_EQ(Equipment().GetAttribute(T::Armor), 0.17 + 0.017);
  EXPECT_DOUBLE_EQ(Equipment().GetAttribute(T::Belt), 44) << "not of the set: its value alone";
  EXPECT_DOUBLE_EQ(Equipment().GetAttribute(T::Boots), 0.12);

  // Replacing the shield leaves three gold items. The bonus goes only once CheckSuit has run again
  // and emptied the stored key.
  Wear(T::Shield, 5, Q::Red, 0.38);
  EXPECT_FALSE(Equipment().CheckSuit());
  EXPECT_EQ(Save().EquipmentSuitLevel, "");
  EXPECT_DOUBLE_EQ(Equipment().GetAttribute(T::Weapons), 0.35);
}

TEST_F(EquipmentConfigTest, WornValueReadsOnlyTheSlotRecord) {
  // Set by hand, without CheckSuit, to show that the bonus depends on this key and not on how many
  // items are worn.
  Save().EquipmentSuitLevel = "5_Gold";
  EXPECT_EQ(Equipment().GetAttribute(T::Helmet), 0) << "an empty slot, even with a set active";

  EquipmentData& unknown = Save().EquipmentDatas.at(T::Weapons);
  unknown.ID = "99_Weapons";  // no template has this key
  // Level and quality alone make the record match the "5_Gold" set, so the missing template does
  // not matter.
  unknown.Level = 5;
  unknown.QualityType = Q::Gold;
  unknown.Attributes.Add(1, 0.5);
  EXPECT_EQ(Equipment().GetAttribute(T::Weapons), 0.5) << "no bonus recorded";
  unknown.Attributes.Add(2, 0.05);
  EXPECT_DOUBLE_EQ(Equipment().GetAttribute(T::Weapons), 0.55);

  EquipmentData& valueless = Save().EquipmentDatas.at(T::Boots);
  // With an ID the slot no longer counts as empty, yet without a first attribute the result is
  // still 0.
  valueless.ID = "1_Boots";
  EXPECT_EQ(Equipment().GetAttribute(T::Boots), 0) << "no value recorded";

  // The references taken above are invalid after this, so the remaining checks go through
  // Equipment() only. The save itself is dropped last, because Save() cannot be used afterwards.
  Save().EquipmentDatas.clear();
  EXPECT_EQ(Equipment().GetAttribute(T::Helmet), 0) << "no slot record at all";
  UserControl::Instance->SData.reset();
  EXPECT_EQ(Equipment().GetAttribute(T::Helmet), 0) << "no save";
  EXPECT_FALSE(Equipment().CheckSuit());
}

// GetSuitID is the form stored as the active set key. GetUID adds the slot and is the key of the
// attribute ranges.
TEST_F(EquipmentConfigTest, KeysOfARecord) {
  const EquipmentData data{"5_Helmet", 5, T::Helmet, Q::Gold, {}};
  EXPECT_EQ(data.GetSuitID(), "5_Gold");
  EXPECT_EQ(data.GetUID(), "5_Gold_Helmet");
}

}  // namespace
