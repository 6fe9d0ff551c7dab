/*
 * Pins the values and edge behaviour of several small config tables, each filled by its own Init
 * with no player state created. The level tests share one table through a fixture, while the
 * others build theirs locally. The last test also registers templates by hand, since the tables it
 * reads hold none after Init.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "config/BGInfo.h"
#include "config/DungeonConfig.h"
#include "config/GrassConfig.h"
#include "config/OthersConfig.h"
#include "config/PlayerLevelConfig.h"
#include "config/PropsConfig.h"
#include "platform/engine/Resources.h"

namespace {

class PlayerLevelConfigTest : public testing::Test {
 protected:
  void SetUp() override { levels.Init(); }
  PlayerLevelConfig levels;
};

TEST_F(PlayerLevelConfigTest, LevelOfATotalExperience) {
  struct Case {
    double allExp;
    int level;
    double exp, maxExp;
  };
  // exp counts from the start of the level, but maxExp is the next level's total, not the distance
  // to it. For 26950, level 10 starts at 26900, so exp is 50, and maxExp is level 11's total of
  // 33300. Reaching a total exactly already gives that level, as the row for 100 shows.
  const Case cases[] = {
      {0, 0, 0, 100},
      {99, 0, 99, 100},
      {100, 1, 0, 300},
      {26950, 10, 50, 33300},
      {1337437505, 110, 0, 99999999999999},
      {99999999999999, 111, 0, -1},  // every level reached: maxExp keeps the caller's value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.allExp);
    // The outputs start at -1, so a value the call leaves alone shows up; the last row relies on
    // this for maxExp.
    int level = -1;
    double exp = -1, maxExp = -1;
    levels.GetPlayerLevel(c.allExp, level, exp, maxExp);
    EXPECT_EQ(level, c.level);
    EXPECT_EQ(exp, c.exp);
    EXPECT_EQ(maxExp, c.maxExp);
  }
}

TEST_F(PlayerLevelConfigTest, TotalOfALevel) {
  // 112 entries are levels 0 to 111, so 111 is the highest level with its own total.
  EXPECT_EQ(levels.GetPlayerLevelCount(), 112);
  EXPECT_EQ(levels.GetPlayerLevel(111), 99999999999999);
  EXPECT_EQ(levels.GetPlayerLevel(500), 99999999999999) << "a level without an entry reads the last one";
  EXPECT_EQ(levels.GetPlayerLevel(-1), 99999999999999);
  EXPECT_EQ(levels.GetPlayerLevel(62), 16488900);
}

TEST_F(PlayerLevelConfigTest, CurveHoldsTheGivenTotalsAndGrowsInItsBands) {
  const std::pair<int, double> given[] = {
      {0, 0},         {1, 100},         {2, 300},         {3, 700},        {4, 1500},        {5, 3100},
      {6, 6100},      {7, 10100},       {8, 15300},       {9, 20900},      {10, 26900},      {20, 110500},
      {30, 393100},   {40, 2130100},    {50, 6540100},    {60, 14232100},  {62, 16488900},   {82, 79294826},
      {90, 174461951}, {100, 476160926}, {110, 1337437505}, {111, 99999999999999},
  };
  for (auto [level, total] : given) EXPECT_EQ(levels.GetPlayerLevel(level), total) << level;

  // Experience needed to go from the level before to this one. Level must be at least 1: level -1
  // reads the last entry, so step(0) would be hugely negative.
  auto step = [&](int level) { return levels.GetPlayerLevel(level) - levels.GetPlayerLevel(level - 1); };
  for (int level = 1; level <= 111; ++level) EXPECT_GT(step(level), 0) << level;
  // In this band each step is 400 longer than the last: level 9 takes 20900 - 15300 = 5600 and
  // level 10 takes 26900 - 20900 = 6000.
  for (int level = 10; level <= 15; ++level) EXPECT_EQ(step(level) - step(level - 1), 400) << level;
  for (int level = 42; level <= 50; ++level) EXPECT_EQ(step(level) - step(level - 1), 20000) << level;
  // From level 82 the steps grow by a factor instead of a fixed amount. The ratios are compared
  // with a tolerance, as they come from dividing listed totals. Level 111 stays out of the bands
  // because its total jumps from 1337437505 to 99999999999999.
  auto ratio = [&](int level) { return step(level) / step(level - 1); };
  for (int level = 82; level <= 90; ++level) EXPECT_NEAR(ratio(level), 1.07, 1e-6) << level;
  for (int level = 93; level <= 101; ++level) EXPECT_NEAR(ratio(level), 1.1, 1e-6) << level;
  for (int level = 103; level <= 110; ++level) EXPECT_NEAR(ratio(level), 1.1, 1e-6) << level;
}

TEST(OthersConfig, NextMilestoneAndCandleValues) {
  OthersConfig others;
  others.Init();
  ASSERT_EQ(others.m_LevelUpNode.size(), 35u);
  // The result is the first node strictly above the level: 1 gives 5 rather than 1 itself, and
  // 2500 goes on to 100000. Levels below the first node, negative ones included, give 1.
  const std::pair<int, int> milestones[] = {{-5, 1},     {0, 1},       {1, 5},        {25, 50},
                                            {600, 700}, {2499, 2500}, {2500, 100000}};
  for (auto [level, next] : milestones) EXPECT_EQ(others.GetLevelUpNode(level), next) << level;

  const auto& candles = others.GetCandleBuffs();
  ASSERT_EQ(candles.size(), 16u);
  // AtIndex reads by position and at() by id, so the two ends of the table are checked as well as
  // single values.
  EXPECT_EQ(candles.AtIndex(0)->first, 4501);
  EXPECT_EQ(candles.AtIndex(15)->first, 6249);
  const std::pair<int, double> values[] = {{4501, 0.1}, {4504, 0.175}, {4507, 0.2}, {4513, 0.115}, {4514, 0.11},
                                           {6223, 0.11}};
  for (auto [id, value] : values) EXPECT_EQ(candles.at(id), value) << id;
}

// Tables the hub does not hold.
TEST(DungeonConfig, ThreeDungeonsWithTheirPlaces) {
  DungeonConfig dungeons;
  dungeons.Init();
  ASSERT_EQ(dungeons.GetDungeonInfos().size(), 3u);
  const DungeonInfo& third = *dungeons.GetDungeonInfosByID(3);
  EXPECT_EQ(third.GetName(), "地下城3");
  EXPECT_EQ(third.X, 40.26f);
  EXPECT_EQ(third.Y, -26.6f);
  EXPECT_EQ(third.Left_x, -6.169998f);
  EXPECT_EQ(third.Right_x, 4.84f);
  EXPECT_EQ(dungeons.GetDungeonInfosByID(1)->Y, -41.31f);
  EXPECT_EQ(dungeons.GetDungeonInfosByID(4), nullptr);

  BGInfo background;
  // Backticks separate the forms of one text.
  background.InitName("森林`森林`Forest");
  EXPECT_EQ(background.GetName(), "森林") << "no player state: the first form";
}

TEST(TemplateTables, PickATemplateAtRandomOrNoneWhileEmpty) {
  GrassConfig grass;
  PropsConfig props;
  grass.Init();
  props.Init();
  EXPECT_EQ(grass.GetGrass(), nullptr);
  EXPECT_EQ(props.GetProps(), nullptr);

  // Templates are registered under folder plus name, and this has to come before Load, which looks
  // them up by the same path.
  for (const char* name : {"Grass A", "Grass B"})
    engine::Resources::RegisterTemplate(std::string(GrassConfig::kFolder) + name,
                                        [](engine::GameObject* parent) { return engine::GameObject::Create("Grass", parent); });
  grass.m_Grass.Load(GrassConfig::kFolder, "Grass A");
  grass.m_Grass.Load(GrassConfig::kFolder, "Grass B");
  // No template is registered under this name, yet the entry stays in the table as null and takes
  // part in the draw.
  grass.m_Grass.Load(GrassConfig::kFolder, "Missing");
  std::set<const engine::ObjectBuilder*> picked;
  // If the draws are even, the chance that a given one of the three entries never comes up in 100
  // draws is (2/3)^100, about 2.5e-18. The set folds repeats together and counts null as an
  // element of its own.
  for (int draw = 0; draw < 100; ++draw) picked.insert(grass.GetGrass());
  EXPECT_EQ(picked.size(), 3u) << "each of the three, the missing one as none";
  EXPECT_TRUE(picked.count(nullptr));
  std::size_t rows = 0;
  grass.DumpRows([&](const auto&, const auto&) { ++rows; });
  EXPECT_EQ(rows, 3u);
}

}  // namespace
