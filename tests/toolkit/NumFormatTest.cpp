/*
 * Checks how numbers turn into display text: grouped digits for small ones, and unit names or
 * exponent form from a million up. Most tests go through ExpectRows, which shows each number in
 * three languages and in scientific mode by changing the player's settings before each call. The
 * rest cover other language values, the variants NumFormat2 and NumberText, and formatting without
 * a player state.
 */
#include <cmath>
#include <limits>
#include <string>

#include "core/PlayerStateFixture.h"
#include "toolkit/ToolsManager.h"

namespace {

// The display of one number in the four number modes.
struct Row {
  double number;
  const char* simplified;   // Language 0
  const char* traditional;  // Language 1
  const char* english;      // Language 2
  const char* scientific;   // NumericalUnits 1
};

class NumFormatTest : public PlayerStateTest {
 protected:
  void ExpectRows(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
      SCOPED_TRACE(testing::Message() << "number " << row.number);
      // The row before ended in scientific mode, so the units must be switched back before the
      // three languages are read.
      SetSetting(SettingType::NumericalUnits, 0);
      SetLanguage(0);
      EXPECT_EQ(ToolsManager::NumFormat(row.number), row.simplified);
      SetLanguage(1);
      EXPECT_EQ(ToolsManager::NumFormat(row.number), row.traditional);
      SetLanguage(2);
      EXPECT_EQ(ToolsManager::NumFormat(row.number), row.english);
      SetSetting(SettingType::NumericalUnits, 1);
      EXPECT_EQ(ToolsManager::NumFormat(row.number), row.scientific);
    }
  }
};

// Values with a unit are cut to two decimals, not rounded: 1239999 / 10000 is 123.9999 and shows
// "123.99万". Exponent form keeps at most two significant digits.
TEST_F(NumFormatTest, AllFourModes) {
  ExpectRows({
      {0, "0", "0", "0", "0"},
      {1234, "1,234", "1,234", "1,234", "1,234"},
      {1234.5, "1,234.50", "1,234.50", "1,234.50", "1,234.50"},
      {999999, "999,999", "999,999", "999,999", "999,999"},
      {1000000, "100.00万", "100.00萬", "1.00Million", "1E+06"},
      {1234567, "123.45万", "123.45萬", "1.23Million", "1.2E+06"},
      {1239999, "123.99万", "123.99萬", "1.23Million", "1.2E+06"},
      {12345678, "1234.56万", "1234.56萬", "12.34Million", "1.2E+07"},
      {123456789, "1.23亿", "1.23億", "123.45Million", "1.2E+08"},
      {1000000000000, "1.00兆", "1.00兆", "1.00Trillion", "1E+12"},
      {-5, "-5", "-5", "-5", "-5"},
      {-1234567, "-123.45万", "-123.45萬", "-1.23Million", "-1.2E+06"},
  });
}

// Numbers without a unit do round, so 1234.567 ends in .57. 999999.996 rounds to 1000000.00 before
// the form is chosen.
TEST_F(NumFormatTest, RoundingAtTheEdges) {
  ExpectRows({
      {1234.567, "1,234.57", "1,234.57", "1,234.57", "1,234.57"},
      {0.004, "0", "0", "0", "0"},
      // Rounds up to seven whole digits, so it takes a unit.
      {999999.996, "100.00万", "100.00萬", "1.00Million", "1E+06"},
      {1e100, "1.00古戈尔", "1.00古戈爾", "10.00Duotrigintillion", "1E+100"},
      // 102 digits: past the last unit row.
      {2e101, "2E+101", "2E+101", "2E+101", "2E+101"},
  });
}

// Cutting works on the magnitude, so -123456789 shows -1.23 and not -1.24. A value that rounds to
// zero loses its sign.
TEST_F(NumFormatTest, NegativeNumbersAreTheMagnitudeWithASign) {
  ExpectRows({
      {-123456, "-123,456", "-123,456", "-123,456", "-123,456"},
      {-999999, "-999,999", "-999,999", "-999,999", "-999,999"},
      {-1234.5, "-1,234.50", "-1,234.50", "-1,234.50", "-1,234.50"},
      {-123456789, "-1.23亿", "-1.23億", "-123.45Million", "-1.2E+08"},
      {-0.001, "0", "0", "0", "0"},
  });
}

TEST_F(NumFormatTest, NonFiniteNumbersHaveATextOfTheirOwn) {
  const double inf = std::numeric_limits<double>::infinity();
  ExpectRows({
      {inf, "∞", "∞", "∞", "∞"},
      {-inf, "-∞", "-∞", "-∞", "-∞"},
      {std::nan(""), "NaN", "NaN", "NaN", "NaN"},
  });
}

// Language 3 takes the units at 10^4, 10^8 and 10^12, with the same texts as simplified Chinese.
TEST_F(NumFormatTest, ChineseUnitsOfOtherLanguagesGroupByFour) {
  SetLanguage(3);
  EXPECT_EQ(ToolsManager::NumFormat(1234567), "123.45万");
  EXPECT_EQ(ToolsManager::NumFormat(123456789), "1.23亿");
  EXPECT_EQ(ToolsManager::NumFormat(1000000000000), "1.00兆");
}

TEST_F(NumFormatTest, UnsetLanguageShowsSimplifiedChineseUnits) {
  SetLanguage(-1);
  EXPECT_EQ(ToolsManager::NumFormat(1234567), "123.45万");
}

// NumFormat2 keeps ".00" on 1234 where NumFormat drops it. Beside a unit the zero decimals stay in
// both.
TEST_F(NumFormatTest, OnlyTheDisplayTextDropsZeroDecimals) {
  EXPECT_EQ(ToolsManager::NumFormat2(1234), "1,234.00");
  EXPECT_EQ(ToolsManager::NumFormat(1234, true), "1,234");
  SetLanguage(0);
  EXPECT_EQ(ToolsManager::NumFormat2(1000000), "100.00万");
}

// NumberText never switches to units: 1234567 stays "1,234,567". It pads to the given decimals, so
// 0.004 with two becomes "0.00".
TEST(NumberText, GroupsOfThreeWithTheGivenDecimalsWhateverTheSize) {
  struct Case {
    double number;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {7.12, 2, "7.12"},
      {1234.5678, 2, "1,234.57"},
      {1234567.891, 2, "1,234,567.89"},
      {25, 0, "25"},
      {1234567, 0, "1,234,567"},
      {0.004, 2, "0.00"},
      {-1234.5, 2, "-1,234.50"},
      {-0.001, 2, "0.00"},
      {std::numeric_limits<double>::infinity(), 2, "∞"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToolsManager::NumberText(c.number, c.decimals), c.text) << c.number;
}

// Only the config exists here, so there are no player settings to choose a unit by, and large
// numbers fall back to exponent form.
TEST(NumFormatWithoutPlayerState, PlainOrExponentForm) {
  CreateGameConfig();
  EXPECT_EQ(ToolsManager::NumFormat(999999), "999,999");
  EXPECT_EQ(ToolsManager::NumFormat(1234567), "1.2E+06");
  EXPECT_EQ(ToolsManager::NumFormat(-1234567), "-1.2E+06");
}

}  // namespace
