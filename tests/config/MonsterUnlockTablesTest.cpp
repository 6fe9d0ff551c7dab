/*
 * Pins sample rows and sizes of the two unlock tables in MonstersConfig, one for form levels and
 * one for card levels, then follows a card level into the code that uses it. The lookups take
 * levels counted from 1 and give null on either side of the table. The last test ties the tables
 * to the player's form record: the same card flag must pick the bonus in the table row and the
 * matching level and count in the record.
 */
#include <array>

#include "core/PlayerStateFixture.h"

namespace {

using MonsterUnlockTablesTest = PlayerStateTest;

const MonstersConfig& Monsters() { return *GameConfig::Instance->m_MonstersConfig; }

TEST_F(MonsterUnlockTablesTest, FormLevelTellingRows) {
  struct Case {
    int level, pro;
    double coin;
  };
  // Samples sit on both sides of the places where the step of Pro changes: it rises by 2 up to
  // level 20 (40), then by 3 to level 21 (43), and by 4 from level 40 (100) to 41 (104).
  const Case cases[] = {{1, 2, 10000},     {2, 4, 15000},     {3, 6, 22500},     {4, 8, 33800},
                        {5, 10, 50600},    {6, 12, 75900},    {20, 40, 2.22e7},  {21, 43, 3.33e7},
                        {40, 100, 7.37e10}, {41, 104, 1.11e11}, {60, 180, 2.45e14}, {61, 185, 3.68e14},
                        {80, 280, 8.15e17}, {81, 286, 1.22e18}, {100, 400, 2.71e21}};
  EXPECT_EQ(Monsters().GetMonsterUnlockLeve().size(), 100u);
  for (const auto& c : cases) {
    const MonsterUnlockLevel* row = Monsters().GetMonsterUnlockLevelByID(c.level);
    // Stops the test on a missing row, since the lines below dereference it.
    ASSERT_NE(row, nullptr) << c.level;
    EXPECT_EQ(row->Pro, c.pro) << c.level;
    EXPECT_EQ(row->Coin, c.coin) << c.level;
  }
  EXPECT_EQ(Monsters().GetMonsterUnlockLevelByID(0), nullptr);
  EXPECT_EQ(Monsters().GetMonsterUnlockLevelByID(101), nullptr);
}

TEST_F(MonsterUnlockTablesTest, CardLevelTellingRows) {
  struct Case {
    int level, expPro, coinPro;
    std::array<int, 6> counts;  // 2001, 2002, 2003, 2004, 2005, 2009
  };
  const Case cases[] = {
      {1, 1, 1, {1, 2, 4, 6, 8, 10}},
      {10, 10, 10, {10, 20, 40, 60, 80, 100}},
      {11, 11, 11, {11, 23, 46, 69, 92, 115}},
      {12, 12, 12, {13, 26, 52, 79, 105, 132}},
      {30, 30, 30, {163, 327, 654, 981, 1309, 1636}},
      {31, 32, 31, {188, 376, 752, 1129, 1505, 1882}},
      {51, 72, 52, {3080, 6160, 12321, 18482, 24643, 30804}},
      {61, 93, 72, {12462, 24924, 49848, 74772, 99696, 124620}},
      {91, 184, 132, {825135, 1650270, 3300540, 4950810, 6601080, 8251351}},
      {111, 264, 173, {13504604, 27009209, 54018418, 81027628, 108036837, 135046046}},
      {120, 300, 200, {47507528, 95015057, 190030114, 285045171, 380060229, 475075286}},
  };
  // Must stay in the order of the counts columns, because the loop pairs species[i] with
  // counts[i].
  const int species[] = {2001, 2002, 2003, 2004, 2005, 2009};
  EXPECT_EQ(Monsters().GetMonsterUnlockCard().size(), 120u);
  for (const auto& c : cases) {
    const MonsterUnlockCard* row = Monsters().GetMonsterUnlockCardByID(c.level);
    ASSERT_NE(row, nullptr) << c.level;
    EXPECT_EQ(row->ExpPro, c.expPro) << c.level;
    EXPECT_EQ(row->CoinPro, c.coinPro) << c.level;
    for (std::size_t i = 0; i < std::size(species); ++i)
      EXPECT_EQ(row->MonsterCardNum.at(species[i]), c.counts[i]) << c.level << " / " << species[i];
  }
  // Each row holds a count for exactly the six species above; the mimic, 2010, has no cards.
  for (const auto& [level, row] : Monsters().GetMonsterUnlockCard()) {
    EXPECT_EQ(row.MonsterCardNum.size(), 6u) << level;
    EXPECT_FALSE(row.MonsterCardNum.contains(2010)) << level;
  }
  EXPECT_EQ(Monsters().GetMonsterUnlockCardByID(0), nullptr);
  EXPECT_EQ(Monsters().GetMonsterUnlockCardByID(121), nullptr);
}

TEST_F(MonsterUnlockTablesTest, CardFlagPicksTheBonusAndTheFormRecordsCard) {
  // At level 31 the two bonuses differ, 32 for experience and 31 for coins, so a wrong choice
  // shows. At level 30 both are 30 and would hide it.
  const MonsterUnlockCard& row31 = *Monsters().GetMonsterUnlockCardByID(31);
  struct Case {
    int flag;
    int pro;
    bool experience;
  };
  for (const auto& c : {Case{10000000, 32, true}, Case{20000000, 31, false}, Case{0, 31, false}}) {
    EXPECT_EQ(row31.GetPro(c.flag), c.pro) << c.flag;
    // The last four values are L1 = 3, L2 = 7, C1 = 50 and C2 = 60. The experience flag moves L1
    // to 4 and C1 to 30; the other two flags, 0 included, move L2 to 8 and C2 to 40.
    MonsterStatisticsData form{InfoState::U, 2001, 0, 0, 3, 7, 50, 60};
    form.CardLvUp(c.flag);
    form.DelCard(c.flag, 20);
    EXPECT_EQ(form.GetCardL(c.flag), c.experience ? 4 : 8) << c.flag;
    EXPECT_EQ(form.GetCardC(c.flag), c.experience ? 30 : 40) << c.flag;
    // The other card is untouched.
    EXPECT_EQ(c.experience ? form.L2 : form.L1, c.experience ? 7 : 3) << c.flag;
    EXPECT_EQ(c.experience ? form.C2 : form.C1, c.experience ? 60 : 50) << c.flag;
  }
}

}  // namespace
