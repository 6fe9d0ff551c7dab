/*
 * Checks the three lists of news lines and the getters that show them. The first list comes back
 * in a green tag and the second in a pink one, both by index, while the third is drawn at random
 * and shown plain. The first and third lists follow the current language; the second has one form
 * for all of them. Indexes outside a list, and an empty list, give empty text.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/PlayerStateFixture.h"
#include "platform/engine/Random.h"

namespace {

using NewsConfigTest = PlayerStateTest;

const NewsConfig& News() { return *GameConfig::Instance->m_NewsConfig; }

TEST_F(NewsConfigTest, ListSizesAndFormsPerLine) {
  struct Case {
    const std::vector<std::vector<std::string>>& lines;
    std::size_t count;
    std::size_t forms;
  };
  const Case cases[] = {{News().m_NewsText1, 26, 3}, {News().m_NewsText2, 26, 1}, {News().m_NewsText, 23, 3}};
  for (const auto& c : cases) {
    // Ends the test on a wrong size, so the later messages name lines that belong to the expected
    // list.
    ASSERT_EQ(c.lines.size(), c.count);
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(c.lines[i].size(), c.forms) << "line " << i;
      for (const auto& form : c.lines[i]) EXPECT_FALSE(form.empty()) << "line " << i;
    }
  }
}

TEST_F(NewsConfigTest, MonsterTalesAreTwoLinesInChineseAndOneInEnglish) {
  for (std::size_t i = 0; i < News().m_NewsText.size(); ++i) {
    const auto& line = News().m_NewsText[i];
    // The first 18 lines break once in both Chinese forms; the remaining five, like all English
    // forms, stay on one line.
    const std::size_t chineseBreaks = i < 18 ? 1 : 0;
    EXPECT_EQ(std::count(line[0].begin(), line[0].end(), '\n'), chineseBreaks) << "line " << i;
    EXPECT_EQ(std::count(line[1].begin(), line[1].end(), '\n'), chineseBreaks) << "line " << i;
    EXPECT_EQ(std::count(line[2].begin(), line[2].end(), '\n'), 0) << "line " << i;
  }
}

TEST_F(NewsConfigTest, OreLinesFollowTheCoalLine) {
  const char* ores[] = {"Coal",          "Obsidian",    "Copper nugget", "Copper ingot", "Silver nugget",
                        "Silver ingot",  "Golden nugget", "Golden ingot", "Pearl",       "Crystal",
                        "Topaz",         "Cut topaz",   "Emerald",       "Sapphire",     "Ruby",
                        "Cut emerald",   "Cut sapphire", "Cut ruby",     "Diamond"};
  // Only the first 19 lines of the list are about ores, and their order must match this array.
  for (std::size_t k = 0; k < std::size(ores); ++k)
    EXPECT_EQ(News().m_NewsText1[k][2], std::string("New mining technology: ") + ores[k] +
                                            " mining has been found to improve production efficiency.");
}

TEST_F(NewsConfigTest, GreenLinesInTheirColourTag) {
  SetLanguage(2);
  EXPECT_EQ(News().GetNewsText1(0),
            "<color=\"#00FF00\">New mining technology: Coal mining has been found to improve production "
            "efficiency.</color>");
  SetLanguage(0);
  EXPECT_EQ(News().GetNewsText1(24), "<color=\"#00FF00\">幸运：您将立即50%的当前储存金币。</color>");
  SetLanguage(1);
  EXPECT_EQ(News().GetNewsText1(25), "<color=\"#00FF00\">幸運：您將獲得1小時掛機金幣獎金。</color>");
}

TEST_F(NewsConfigTest, PinkLinesShowTheirOneFormInEveryLanguage) {
  // Includes -1 and 3, which have no form of their own in any list.
  for (int language : {-1, 0, 1, 2, 3}) {
    SetLanguage(language);
    EXPECT_EQ(News().GetNewsText2(0),
              "<color=\"#fc04e7\">由于供需失衡或者市场供需变化，煤炭价格出现上涨趋势。</color>")
        << "language " << language;
  }
}

// 26 is the size of both lists and so the first index past the end. The result is fully empty,
// without a colour tag around it.
TEST_F(NewsConfigTest, OutOfRangeLinesAreEmpty) {
  EXPECT_EQ(News().GetNewsText1(26), "");
  EXPECT_EQ(News().GetNewsText1(-1), "");
  EXPECT_EQ(News().GetNewsText2(26), "");
  EXPECT_EQ(News().GetNewsText2(-1), "");
}

TEST_F(NewsConfigTest, PlainLineDrawnAtRandomInTheCurrentLanguage) {
  SetLanguage(1);
  // 22 is the index of the last of the 23 lines, so the upper end of the range can be reached.
  engine::Random::ScriptInts({22});
  EXPECT_EQ(News().GetNewsText(), "擊殺怪獸可以提高角色等級，開寶箱可獲得更高等級的裝備。");
  engine::Random::ClearScript();
  SetLanguage(2);
  // These draws are not scripted, so the test can only ask that each result is the English form of
  // some line.
  for (int i = 0; i < 50; ++i) {
    const std::string line = News().GetNewsText();
    const bool listed = std::any_of(News().m_NewsText.begin(), News().m_NewsText.end(),
                                    [&](const auto& forms) { return forms[2] == line; });
    EXPECT_TRUE(listed) << line;
  }
}

// A config built directly has no lines, so there is nothing to pick from.
TEST(NewsConfigEmpty, NoPlainLineGivesEmptyText) { EXPECT_EQ(NewsConfig().GetNewsText(), ""); }

}  // namespace
