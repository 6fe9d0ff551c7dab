#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/TextLayout.h"

using namespace engine;
using namespace engine::render;
using engine::ui::TextAnchor;

namespace {

// Letters of fixed widths: a Latin character is half the size wide, any other (CJK)
// character the whole size; lines are 1.25 sizes high with the baseline at 1 size.
class FixedMetrics : public TextMetrics {
 public:
  float Width(std::string_view text, const TextStyle& style) override {
    float w = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      auto c = static_cast<unsigned char>(text[i]);
      if (c < 0x80) w += style.size / 2;
      if (c >= 0xC0) w += style.size;  // the lead byte of a wider character
    }
    return w;
  }
  float Ascent(const TextStyle& style) override { return style.size; }
  float LineHeight(const TextStyle& style) override { return style.size * 1.25f; }
};

const TextStyle kBase{Color{1, 1, 1, 0.5f}, 20, false, false};

std::vector<std::string> Lines(const TextBlock& block) {
  std::vector<std::string> lines;
  float lastY = -1e9f;
  for (const PlacedRun& run : block.runs) {
    if (run.y > lastY + 1) lines.emplace_back();
    lastY = std::max(lastY, run.y);
    lines.back() += run.text;
  }
  return lines;
}

TextBlock Lay(std::string_view text, float width, TextAnchor alignment = TextAnchor::UpperLeft, float height = 100) {
  FixedMetrics metrics;
  return LayOutText(ParseRichText(text, kBase, 2), width, height, alignment, metrics);
}

}  // namespace

TEST(RichTextRuns, TagsSetColourSizeAndWeightAndCloseInnermostFirst) {
  auto runs = ParseRichText("a<color=#FF0000>b<color=\"#00FF0080\">c</color>d</color><size=30><b>e</b></size>f", kBase, 2);
  ASSERT_EQ(runs.size(), 6u);
  EXPECT_EQ(runs[0].style, kBase);
  EXPECT_EQ(runs[1].text, "b");
  EXPECT_EQ(runs[1].style.color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(runs[2].style.color.g, 1);
  EXPECT_FLOAT_EQ(runs[2].style.color.a, 0.5f * 128 / 255);  // the tag's alpha times the text's
  EXPECT_EQ(runs[3].style.color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(runs[4].text, "e");
  EXPECT_TRUE(runs[4].style.bold);
  EXPECT_EQ(runs[4].style.size, 60);  // the tag's size times the scale
  EXPECT_EQ(runs[5].style, kBase);
}

TEST(RichTextRuns, ColourForms) {
  struct Case {
    const char* value;
    bool parses;
    Color color;
  };
  const Case cases[] = {
      {"#399D5E", true, {0x39 / 255.0f, 0x9D / 255.0f, 0x5E / 255.0f, 1}},
      {"#fc04e7", true, {0xFC / 255.0f, 0x04 / 255.0f, 0xE7 / 255.0f, 1}},
      {"#F00", true, {1, 0, 0, 1}},
      {"#F008", true, {1, 0, 0, 0x88 / 255.0f}},
      {"\"white\"", true, {1, 1, 1, 1}},
      {"red", true, {1, 0, 0, 1}},
      {"#12345", false, {}},
      {"#GG0000", false, {}},
      {"reddish", false, {}},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    Color out{0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(ParseColor(c.value, out), c.parses) << c.value;
    Color expected = c.parses ? c.color : Color{0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(out, expected) << c.value;
  }
}

TEST(RichTextRuns, StrayAndUnknownTagsAndBadValuesChangeNothing) {
  auto runs = ParseRichText("</b>x<color=nope>y</color><u>z</u><size=big>w</size>", kBase, 1);
  ASSERT_EQ(runs.size(), 1u);  // every piece came out in the base style
  EXPECT_EQ(runs[0].text, "xy<u>z</u>w");
  EXPECT_EQ(runs[0].style, kBase);
}

TEST(TextLines, BreakAtSpacesAndLineFeedsAndDropTheSpacesAtAWrap) {
  // 10 units a Latin letter: 100 units hold ten.
  EXPECT_EQ(Lines(Lay("gold mine level up", 100)), (std::vector<std::string>{"gold mine", "level up"}));
  EXPECT_EQ(Lines(Lay("one\ntwo", 100)), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(Lay("one\n\ntwo", 100).lines, 3);
  EXPECT_EQ(Lines(Lay("a word much too wide", 0)), (std::vector<std::string>{"a word much too wide"}));
}

TEST(TextLines, CjkBreaksBetweenCharactersButNotBeforeClosingPunctuation) {
  // 20 units a CJK character: 60 units hold three.
  EXPECT_EQ(Lines(Lay("金矿等级提升", 60)), (std::vector<std::string>{"金矿等", "级提升"}));
  EXPECT_EQ(Lines(Lay("金矿等，级", 60)), (std::vector<std::string>{"金矿", "等，级"}));
  EXPECT_EQ(Lines(Lay("（金矿）等级", 60)), (std::vector<std::string>{"（金", "矿）等", "级"}));
}

TEST(TextLines, AWordWiderThanTheBoxBreaksBetweenItsLettersAndTagsDoNotBreakWords) {
  EXPECT_EQ(Lines(Lay("abcdefghijkl", 50)), (std::vector<std::string>{"abcde", "fghij", "kl"}));
  // "12" and "%" are one word across the colour change.
  EXPECT_EQ(Lines(Lay("xxxxxxxx <color=red>12</color>%", 100)), (std::vector<std::string>{"xxxxxxxx", "12%"}));
}

TEST(TextLines, TheBlockSitsInTheBoxByTheAlignment) {
  struct Case {
    TextAnchor alignment;
    float x, y;
  };
  // "abcd" is 40 x 25 in a 100 x 100 box.
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 0},     {TextAnchor::MiddleCenter, 30, 37.5f},
      {TextAnchor::LowerRight, 60, 75},  {TextAnchor::UpperCenter, 30, 0},
  };
  for (const Case& c : cases) {
    TextBlock block = Lay("abcd", 100, c.alignment);
    ASSERT_EQ(block.runs.size(), 1u);
    EXPECT_FLOAT_EQ(block.runs[0].x, c.x) << static_cast<int>(c.alignment);
    EXPECT_FLOAT_EQ(block.runs[0].y, c.y) << static_cast<int>(c.alignment);
  }
  // Each line is aligned on its own.
  TextBlock centred = Lay("ab\nabcd", 100, TextAnchor::UpperCenter);
  EXPECT_FLOAT_EQ(centred.runs[0].x, 40);
  EXPECT_FLOAT_EQ(centred.runs[1].x, 30);
}

TEST(TextLines, LettersOfOneLineShareTheBaselineAndTheTallestSetsTheLine) {
  TextBlock block = Lay("a<size=20>B</size>c\nd", 100);
  ASSERT_EQ(block.runs.size(), 4u);
  EXPECT_FLOAT_EQ(block.runs[0].y, 20);  // the base letters' tops, 20 under the big letter's
  EXPECT_FLOAT_EQ(block.runs[1].y, 0);
  EXPECT_FLOAT_EQ(block.runs[1].x, 10);
  EXPECT_FLOAT_EQ(block.runs[2].x, 30);
  EXPECT_FLOAT_EQ(block.runs[3].y, 50);  // the first line is 50 high
  EXPECT_FLOAT_EQ(block.height, 75);
}
