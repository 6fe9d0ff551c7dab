/*
 * Checks the table that turns the size of a number into a unit word. A row is chosen by digit
 * count less one, and the language picks one of its three forms. The group size tells how many
 * digits share a unit, and it has to follow the same choice of form.
 */
#include <string>
#include <vector>

#include "core/PlayerStateFixture.h"

namespace {

using NumberSystemConfigTest = PlayerStateTest;

const NumberSystemConfig& Units() { return *GameConfig::Instance->m_NumberSystemConfig; }

TEST_F(NumberSystemConfigTest, OneRowOfThreeFormsPerDigitCount) {
  ASSERT_EQ(Units().m_NumberSystem.size(), 101u);
  for (const auto& row : Units().m_NumberSystem) EXPECT_EQ(row.size(), 3u);
  int dumped = 0;
  Units().DumpRows([&](const dump::Value& id, const dump::Object& fields) {
    // Rows are dumped in order with their index as id, counted from 0.
    EXPECT_EQ(std::get<std::int64_t>(id.data), dumped);
    EXPECT_EQ(fields.size(), 3u);
    ++dumped;
  });
  EXPECT_EQ(dumped, 101);
  EXPECT_EQ(Units().TableName(), "NumberSystemConfig");
}

TEST_F(NumberSystemConfigTest, UnitWordsByDigitCount) {
  struct Case {
    int idx;  // digits - 1
    const char* simplified;
    const char* traditional;
    const char* english;
  };
  // A seven-digit number has idx 6 and reads Million. Chinese words change every four digits and
  // English ones every three, so idx 8 is already 亿 but still Million, and Billion starts at 9.
  const Case cases[] = {
      {0, "x", "x", "x"},
      {5, "x", "x", "x"},
      {6, "万", "萬", "Million"},
      {7, "万", "萬", "Million"},
      {8, "亿", "億", "Million"},
      {9, "亿", "億", "Billion"},
      {11, "亿", "億", "Billion"},
      {12, "兆", "兆", "Trillion"},
      {34, "沟", "溝", "Decillion"},
      {54, "恒河沙", "恒河沙", "Septendecillion"},
      {64, "不可思议", "不可思議", "Vigintillion"},
      {77, "全仕祥", "全仕祥", "Quattorvigintillion"},
      {80, "万全仕祥", "萬全仕祥", "Quinvigintillion"},
      {96, "垓全仕祥", "垓全仕祥", "Untrigintillion"},
      {99, "垓全仕祥", "垓全仕祥", "Duotrigintillion"},
      {100, "古戈尔", "古戈爾", "Duotrigintillion"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "idx " << c.idx);
    SetLanguage(0);
    EXPECT_EQ(Units().GetNumberSystem(c.idx), c.simplified);
    SetLanguage(1);
    EXPECT_EQ(Units().GetNumberSystem(c.idx), c.traditional);
    SetLanguage(2);
    EXPECT_EQ(Units().GetNumberSystem(c.idx), c.english);
    // Language 3 has no form of its own and falls back to the first, simplified Chinese.
    SetLanguage(3);
    EXPECT_EQ(Units().GetNumberSystem(c.idx), c.simplified);
  }
}

TEST_F(NumberSystemConfigTest, OutsideTheTableNoUnit) {
  EXPECT_EQ(Units().GetNumberSystem(-1), "");
  EXPECT_EQ(Units().GetNumberSystem(101), "");
}

TEST_F(NumberSystemConfigTest, GroupSizeFollowsTheFormShown) {
  // Languages without a form, -1 and 3, get groups of four, matching the Chinese form they are
  // shown.
  const std::pair<int, std::size_t> cases[] = {{-1, 4}, {0, 4}, {1, 4}, {2, 3}, {3, 4}};
  for (const auto& [language, size] : cases) {
    SetLanguage(language);
    EXPECT_EQ(Units().GetUnitGroupSize(), size) << "language " << language;
  }
}

TEST(NumberSystemConfigWithoutPlayerState, FirstForm) {
  // No fixture runs here, so the test creates the config itself; the language falls back to the
  // first form.
  CreateGameConfig();
  EXPECT_EQ(Units().GetNumberSystem(9), "亿");
  EXPECT_EQ(Units().GetUnitGroupSize(), 4u);
}

}  // namespace
