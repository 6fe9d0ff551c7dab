/*
 * Checks the challenge level table: which species, form and number of monsters each level has, and
 * how the boss HP is split among them. Sampled rows pin the pattern, a pass over all rows checks
 * the relations between them, and the last test covers the lookup by level, which also depends on
 * the level in the save.
 */
#include "core/PlayerStateFixture.h"

namespace {

using MonstersBattleConfigTest = PlayerStateTest;

const MonstersBattleConfig& Battles() { return *GameConfig::Instance->m_MonstersBattleConfig; }

TEST_F(MonstersBattleConfigTest, TellingRows) {
  struct Case {
    int level, id, idx, num;
    double bossHP;
  };
  // The samples fit a cycle of 18 levels, six species with three forms each: level 18 ends on 2009
  // form 2 and level 19 starts again at 2001 form 0.
  const Case cases[] = {{1, 2001, 0, 1, 1},
                        {2, 2001, 1, 2, 80},
                        {3, 2001, 2, 2, 171.6},
                        {4, 2002, 0, 2, 264.882},
                        {5, 2002, 1, 2, 360.0899},
                        {18, 2009, 2, 2, 1978.2},
                        {19, 2001, 0, 3, 2159.4},
                        {162, 2009, 2, 10, 2.05101e11},
                        {163, 2001, 0, 2, 2.34841e11},
                        {970, 2009, 0, 10, 6.71121e58},
                        {971, 2009, 1, 10, 7.68434e58}};
  ASSERT_EQ(Battles().m_BattleInfoInfos.size(), 971u);
  for (const auto& c : cases) {
    const BattleInfo& row = Battles().m_BattleInfoInfos.at(c.level);
    EXPECT_EQ(row.ID, c.id) << c.level;
    EXPECT_EQ(row.Idx, c.idx) << c.level;
    EXPECT_EQ(row.Num, c.num) << c.level;
    // A relative tolerance, because the expected values are written with few digits and run from 1
    // to 7.68e58.
    EXPECT_NEAR(MonstersBattleConfig::GetBossHP(c.level) / c.bossHP, 1, 3e-5) << c.level;
  }
  EXPECT_NEAR(MonstersBattleConfig::GetBossHP(100), 4.63555e7, 1e2);
}

TEST_F(MonstersBattleConfigTest, EveryRowSharesItsBossHpAndCountsGrowByCycle) {
  int previousNum = 0;
  for (const auto& [level, row] : Battles().m_BattleInfoInfos) {
    // HP belongs to one monster, so HP times Num gives back the HP of the whole level.
    EXPECT_DOUBLE_EQ(row.HP * row.Num, MonstersBattleConfig::GetBossHP(level)) << level;
    EXPECT_GE(row.Num, 1);
    EXPECT_LE(row.Num, 10);
    EXPECT_NE(row.ID, 2010) << level;
    // Level 163 is the first after level 1 with fewer monsters than the level before it.
    if (level > 2 && level < 163) {
      EXPECT_GE(row.Num, previousNum) << level;
    }
    // Holds the count of the row visited before, so the growth check relies on the table yielding
    // its rows by rising level.
    previousNum = row.Num;
  }
  EXPECT_EQ(Battles().m_BattleInfoInfos.at(162).Num, 10);
  EXPECT_EQ(Battles().m_BattleInfoInfos.at(163).Num, 2);
}

TEST_F(MonstersBattleConfigTest, LookupEndsAt970AndLevelZeroReadsTheSavedLevel) {
  struct Case {
    int level;
    int savedLevel;
    const BattleInfo* expected;
  };
  const auto& rows = Battles().m_BattleInfoInfos;
  // Row 971 exists, yet the lookup refuses it. Level 0 stands for the saved level, and the same
  // limits then apply to that: saved 970 gives its row, saved 971 or 0 gives null.
  const Case cases[] = {{970, 1, rows.Get(970)}, {971, 1, nullptr},       {972, 1, nullptr}, {-1, 1, nullptr},
                        {1, 1, rows.Get(1)},     {0, 5, rows.Get(5)},     {0, 970, rows.Get(970)},
                        {0, 971, nullptr},       {0, 0, nullptr}};
  for (const auto& c : cases) {
    UserControl::Instance->SData->BattleDatas.L = c.savedLevel;
    EXPECT_EQ(Battles().GetMonsterBattleInfosByMatchLevel(c.level), c.expected)
        << "level " << c.level << ", saved " << c.savedLevel;
  }
  const BattleInfo& five = *rows.Get(5);
  EXPECT_EQ(five.ID, 2002);
  EXPECT_EQ(five.Idx, 1);
  EXPECT_EQ(five.Num, 2);
  EXPECT_EQ(five.HP, MonstersBattleConfig::GetBossHP(5) / 2);
}

}  // namespace
