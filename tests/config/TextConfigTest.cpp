/*
 * Tests the text table, which maps a text type to one or three language forms, and the formatting
 * functions that fill its placeholders. Three hand-written sets state which rows take one
 * argument, which take two and which have a single form; the table's shape is checked against
 * them. The fixture tests then follow a lookup from the language setting to the chosen form and on
 * to the inserted arguments, including missing rows and empty texts. The last group calls the
 * textformat functions directly, without a table or a player state.
 */
#include <gtest/gtest.h>

#include <limits>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "config/TextConfig.h"
#include "config/TextConfigFormat.h"
#include "core/PlayerStateFixture.h"

namespace {

// A run of members in value order, as the table's lists name them.
struct Span {
  // Left implicit so that a bare TextType can stand in a span list, as TextType::Empty does in
  // TableShape.
  Span(TextType only) : first(only), last(only) {}
  // Both ends belong to the run. If from had a larger value than to, the run would be empty.
  Span(TextType from, TextType to) : first(from), last(to) {}
  TextType first, last;
};

// Expands the runs into plain enum values: ends with values 5 and 7 add 5, 6 and 7. Overlapping
// spans collapse in the set, so the sizes checked in TableShape count distinct rows.
std::set<int> Members(std::initializer_list<Span> spans) {
  std::set<int> values;
  for (const Span& s : spans)
    for (int v = engine::EnumInt(s.first); v <= engine::EnumInt(s.last); ++v) values.insert(v);
  return values;
}

// Rows whose forms contain {0} and no other placeholder. The set is built on the first call and
// lives until the program ends, so the returned reference stays valid.
const std::set<int>& OneArgument() {
  static const std::set<int> rows = Members({
    Span(TextType::Version), Span(TextType::NumHong), Span(TextType::MagicLevel), Span(TextType::GoldDesc),
    Span(TextType::SpeedDesc), Span(TextType::ManaPotionDesc), Span(TextType::ChestDesc),
    Span(TextType::YanJiuXiangMu), Span(TextType::ChengGuo), Span(TextType::MeiMiao),
    Span(TextType::CurrencySymbol), Span(TextType::LV), Span(TextType::ConfigText5),
    Span(TextType::FontStyleBold), Span(TextType::FontStyle), Span(TextType::FontStyle1),
    Span(TextType::Config8), Span(TextType::Config9), Span(TextType::Config11), Span(TextType::Config22),
    Span(TextType::Config23), Span(TextType::Config25), Span(TextType::Config65), Span(TextType::Config67,
    TextType::Config72), Span(TextType::Config77), Span(TextType::Config80), Span(TextType::Config81),
    Span(TextType::Config94), Span(TextType::Config104), Span(TextType::Config121), Span(TextType::Config136,
    TextType::Config138), Span(TextType::Config141, TextType::Config143), Span(TextType::Config145),
    Span(TextType::Config151), Span(TextType::Config153), Span(TextType::Config156), Span(TextType::Config157),
    Span(TextType::Config164), Span(TextType::Config187), Span(TextType::Config191), Span(TextType::Config195),
    Span(TextType::Config196), Span(TextType::Config205), Span(TextType::WPText5), Span(TextType::WPText28),
    Span(TextType::WPText36), Span(TextType::WPText46), Span(TextType::WPText47), Span(TextType::WPText50,
    TextType::WPText52), Span(TextType::WPText54), Span(TextType::WPText57, TextType::WPText60),
    Span(TextType::WPText62, TextType::WPText67), Span(TextType::WPText71, TextType::WPText75),
    Span(TextType::WPText78), Span(TextType::WPText79), Span(TextType::WPText81), Span(TextType::WPText83,
    TextType::WPText85), Span(TextType::WPText87), Span(TextType::WPText91), Span(TextType::WPText103),
    Span(TextType::WPText104), Span(TextType::WPText123), Span(TextType::WPText132), Span(TextType::WPText159),
    Span(TextType::WPText160), Span(TextType::WPText164, TextType::WPText166), Span(TextType::WPText188)});
  return rows;
}

// Rows whose forms each contain both {0} and {1}, in whatever order the language needs. A row that
// gains or loses an argument has to move between this set and OneArgument, and the sizes in
// TableShape change with it.
const std::set<int>& TwoArguments() {
  static const std::set<int> rows = Members({
    Span(TextType::UpgradeNumNews), Span(TextType::UpgradeNumValentinesDay),
    Span(TextType::UpgradeNumHalloween), Span(TextType::UpgradeNumEaster), Span(TextType::UpgradeNumChristmas1),
    Span(TextType::UpgradeNumChristmas2), Span(TextType::UpgradeNumBusinessFestival),
    Span(TextType::UpgradeNumShiningVeil), Span(TextType::UpgradeNumResearch), Span(TextType::FontStyleBold2),
    Span(TextType::FontStyleBold3), Span(TextType::FontStyle2), Span(TextType::Config12),
    Span(TextType::Config13), Span(TextType::Config26), Span(TextType::Config73, TextType::Config75),
    Span(TextType::Config78), Span(TextType::Config87), Span(TextType::Config103), Span(TextType::Config192),
    Span(TextType::Config197), Span(TextType::UpgradeChildrenDay), Span(TextType::UpgradeLaborDay),
    Span(TextType::WPText6), Span(TextType::WPText19, TextType::WPText21), Span(TextType::WPText23),
    Span(TextType::WPText29), Span(TextType::WPText30), Span(TextType::WPText35), Span(TextType::WPText38),
    Span(TextType::WPText40), Span(TextType::WPText41), Span(TextType::WPText61), Span(TextType::WPText69),
    Span(TextType::WPText70), Span(TextType::WPText76), Span(TextType::WPText80), Span(TextType::WPText82),
    Span(TextType::WPText90), Span(TextType::WPText95), Span(TextType::WPText96), Span(TextType::WPText101),
    Span(TextType::WPText108), Span(TextType::WPText109), Span(TextType::WPText167), Span(TextType::WPText175),
    Span(TextType::WPText177), Span(TextType::WPText179), Span(TextType::WPText181), Span(TextType::WPText184),
    Span(TextType::WPText187), Span(TextType::WPText191), Span(TextType::WPText193), Span(TextType::WPText197),
    Span(TextType::WPText198), Span(TextType::WPText203), Span(TextType::WPText206), Span(TextType::WPText209),
    Span(TextType::WPText212), Span(TextType::WPText215), Span(TextType::WPText218), Span(TextType::WPText221),
    Span(TextType::WPText224), Span(TextType::WPText227), Span(TextType::WPText230), Span(TextType::WPText233),
    Span(TextType::WPText237), Span(TextType::WPText238), Span(TextType::WPText243), Span(TextType::WPText246),
    Span(TextType::WPText249), Span(TextType::WPText252), Span(TextType::WPText255), Span(TextType::WPText258),
    Span(TextType::WPText261), Span(TextType::WPText264), Span(TextType::WPText267)});
  return rows;
}

// Rows with one form shared by all languages. This is independent of the argument count: LV is
// listed here and in OneArgument as well.
const std::set<int>& SingleForm() {
  static const std::set<int> rows = Members({
    Span(TextType::ChestDesc), Span(TextType::WoZaiXiangXiang), Span(TextType::ShiYongZhong),
    Span(TextType::ShiJianGuiZe), Span(TextType::MeiMiao), Span(TextType::InformationCelebrateTitle),
    Span(TextType::CurrencySymbol), Span(TextType::LV), Span(TextType::DoubleTips1),
    Span(TextType::FontStyleBold), Span(TextType::FontStyle), Span(TextType::FontStyle1),
    Span(TextType::FontStyle2), Span(TextType::GameResearchDesc1, TextType::GameResearchDesc7),
    Span(TextType::Config7), Span(TextType::Config27), Span(TextType::Config75), Span(TextType::Config109,
    TextType::Config111), Span(TextType::Config121), Span(TextType::Config136, TextType::Config138),
    Span(TextType::Config197), Span(TextType::Config205), Span(TextType::Text2), Span(TextType::Text41),
    Span(TextType::Text42), Span(TextType::WPText1, TextType::WPText3), Span(TextType::WPText5),
    Span(TextType::WPText7, TextType::WPText17), Span(TextType::WPText19), Span(TextType::WPText22),
    Span(TextType::WPText23), Span(TextType::WPText25, TextType::WPText33), Span(TextType::WPText35),
    Span(TextType::WPText36), Span(TextType::WPText38), Span(TextType::WPText40, TextType::WPText76),
    Span(TextType::WPText78, TextType::WPText129), Span(TextType::WPText131, TextType::WPText147),
    Span(TextType::WPText149, TextType::WPText156), Span(TextType::WPText158, TextType::WPText162),
    Span(TextType::WPText164, TextType::WPText202), Span(TextType::WPText204, TextType::WPText214),
    Span(TextType::WPText216, TextType::WPText220), Span(TextType::WPText222, TextType::WPText226),
    Span(TextType::WPText228, TextType::WPText267)});
  return rows;
}

// Returns the distinct placeholders, so "{1}{0}{1}" gives {0} and {1}. An index above 2 is not
// matched here; TableShape catches it through the braces that are left over.
std::set<std::string> Placeholders(const std::string& form) {
  static const std::regex placeholder(R"(\{[0-2]\})");
  std::set<std::string> found;
  for (std::sregex_iterator it(form.begin(), form.end(), placeholder), end; it != end; ++it) found.insert(it->str());
  return found;
}

// Each test gets its own freshly filled TextConfig, so a test may add rows or clear the table
// without affecting the others.
class TextConfigTest : public testing::Test {
 protected:
  void SetUp() override { texts.Init(); }
  // Writes through UserControl::Instance, so a test has to call CreatePlayerStateWithSave first.
  static void SetLanguage(int language) { UserControl::Instance->SetSettingsByType(SettingType::Language, language); }
  TextConfig texts;
};

TEST_F(TextConfigTest, TableShape) {
  // The sizes guard the lists themselves. A span dropped or added by mistake shows up here, apart
  // from the row-by-row comparison below.
  EXPECT_EQ(OneArgument().size(), 94u);
  EXPECT_EQ(TwoArguments().size(), 81u);
  EXPECT_EQ(SingleForm().size(), 284u);
  ASSERT_EQ(texts.m_Text.size(), 619u);

  // Collects the enum members that have no row. Adding a text at the end of the table means moving
  // the start of the final span, or this comparison fails.
  std::set<int> withoutRow;
  for (const auto& member : engine::EnumMembers<TextType>())
    if (!texts.m_Text.contains(member.value)) withoutRow.insert(engine::EnumInt(member.value));
  EXPECT_EQ(withoutRow, Members({TextType::Empty, Span(TextType::WPText268, TextType::End)}));

  for (const auto& [type, forms] : texts.m_Text) {
    const int value = engine::EnumInt(type);
    const std::string name(engine::EnumToName(type));
    EXPECT_EQ(forms.size(), SingleForm().count(value) ? 1u : 3u) << name;
    // Starts empty, so a row in none of the lists must have no placeholder at all. Config129 is
    // the one row that takes three arguments.
    std::set<std::string> expected;
    if (OneArgument().count(value)) expected = {"{0}"};
    if (TwoArguments().count(value)) expected = {"{0}", "{1}"};
    if (type == TextType::Config129) expected = {"{0}", "{1}", "{2}"};
    // Each language form must ask for the same arguments, because a caller passes one argument
    // list without knowing which form will be picked.
    for (const auto& form : forms) {
      EXPECT_FALSE(form.empty()) << name;
      EXPECT_EQ(Placeholders(form), expected) << name << ": " << form;
      // Once the valid placeholders are removed, a remaining brace points to a broken one such as
      // "{0" or "{3}", and a remaining backtick to a separator that was not split.
      const std::string rest = std::regex_replace(form, std::regex(R"(\{[0-2]\})"), "");
      EXPECT_EQ(rest.find_first_of("{}`"), std::string::npos) << name << ": " << form;
    }
  }
}

// Splitting must not trim or rewrite anything: trailing spaces, colour tags and line breaks are
// part of the text.
TEST_F(TextConfigTest, FormsAreKeptAsWritten) {
  for (TextType type : {TextType::Config118, TextType::Text26, TextType::Text31}) {
    const std::string english = texts.GetTextLanguage(type, 2);
    EXPECT_EQ(english.back(), ' ') << engine::EnumToName(type);
  }
  EXPECT_EQ(texts.GetTextLanguage(TextType::GuanBi, 2), "<color=#4BA9DA>End</color>");
  // The expected string has a real newline character, so the stored text must hold one too and not
  // a backslash followed by n.
  EXPECT_EQ(texts.GetTextLanguage(TextType::WPText143, 0),
            "该英雄挑战至第3关后参与战斗！\n请先升级女战士进行英雄挑战！");
}

TEST_F(TextConfigTest, LookupFollowsTheLanguageSetting) {
  EXPECT_EQ(texts.GetText(TextType::InformationErrorTitle), "错误提示");  // no player state yet
  CreatePlayerStateWithSave();
  EXPECT_EQ(texts.GetText(TextType::InformationErrorTitle), "错误提示");  // no language stored: -1
  // Settings 0, 1 and 2 select the first, second and third form. A value outside that range, here
  // -1 and 3, falls back to the first form.
  const struct {
    int language;
    const char* title;
  } cases[] = {{-1, "错误提示"}, {0, "错误提示"}, {1, "錯誤提示"}, {2, "Error"}, {3, "错误提示"}};
  for (const auto& c : cases) {
    SetLanguage(c.language);
    EXPECT_EQ(texts.GetText(TextType::InformationErrorTitle), c.title) << c.language;
  }
  SetLanguage(2);
  // A row with a single form answers with it in any language, so even setting 2 gives Chinese text
  // here.
  EXPECT_EQ(texts.GetText(TextType::WPText114), "操作过于频繁请稍后再试！");
  EXPECT_EQ(texts.GetTextLanguage(TextType::WoZaiXiangXiang, 2), "我再想想");
  // The explicit index overrides the setting: the setting is still 2, yet index 1 returns the
  // second form. Indexes out of range, 7 and -1, give the first form as in GetText.
  EXPECT_EQ(texts.GetTextLanguage(TextType::Text18, 1), "語言");
  EXPECT_EQ(texts.GetTextLanguage(TextType::Text18, 7), "语言");
  EXPECT_EQ(texts.GetTextLanguage(TextType::Text18, -1), "语言");
}

// A type without a row yields the word "unknown" from the lookups and the formatting overloads
// alike, with the arguments dropped. This covers enum members as well as integers cast to the
// type.
TEST_F(TextConfigTest, TypesWithoutARowAnswerUnknown) {
  for (TextType type : {TextType::Empty, TextType::WPText268, TextType::WPText270, TextType::End,
                        static_cast<TextType>(624), static_cast<TextType>(-1)}) {
    EXPECT_EQ(texts.GetText(type), "unknown");
    EXPECT_EQ(texts.GetText(type, 5), "unknown");
    EXPECT_EQ(texts.GetText(type, "a", "b", "c"), "unknown");
    EXPECT_EQ(texts.GetTextLanguage(type, 1), "unknown");
  }
}

// Adding a type that already has a row changes nothing, so the order of InitText calls decides
// which text is kept.
TEST_F(TextConfigTest, TheFirstRowOfATypeWins) {
  texts.InitText(TextType::QueDing, "别的`別的`Other");
  EXPECT_EQ(texts.GetText(TextType::QueDing), "确定");
  TextConfig fresh;
  // The empty middle piece is kept. If it were dropped, "c" would slide from index 2 to index 1
  // and be shown for the wrong language.
  fresh.InitText(TextType::Empty, "a``c");
  fresh.InitText(TextType::Empty, "x");
  EXPECT_EQ(fresh.m_Text.at(TextType::Empty), (std::vector<std::string>{"a", "", "c"}));
}

// Arguments may be texts, integers, floating-point numbers or other text types, also mixed in one
// call. Surplus ones are ignored: Config11 has only {0}, so "x" disappears.
TEST_F(TextConfigTest, FormattingOverloads) {
  CreatePlayerStateWithSave();
  SetLanguage(0);
  EXPECT_EQ(texts.GetText(TextType::LV, 5), "Lv.5");
  EXPECT_EQ(texts.GetText(TextType::LV, -12), "Lv.-12");
  EXPECT_EQ(texts.GetText(TextType::WPText29, 3, 10), "3/10");
  EXPECT_EQ(texts.GetText(TextType::WPText29, "3", 10), "3/10");
  EXPECT_EQ(texts.GetText(TextType::WPText29, "7", 2.5), "7/2.5");
  EXPECT_EQ(texts.GetText(TextType::FontStyle2, "7", "3"), "+7 （+3）");
  EXPECT_EQ(texts.GetText(TextType::Config11, "3", "x"), "金币产出提高3倍。");
  EXPECT_EQ(texts.GetText(TextType::WPText71, 1.5), "累计1.5倍收益");
  EXPECT_EQ(texts.GetText(TextType::WPText71, 2.25), "累计2.25倍收益");
  EXPECT_EQ(texts.GetText(TextType::WPText71, 100.0), "累计100倍收益");
  // A float must be formatted with float precision. Widened to double first, 0.1f would print as
  // 0.100000001490116.
  EXPECT_EQ(texts.GetText(TextType::WPText71, 0.1f), "累计0.1倍收益");
  EXPECT_EQ(texts.GetText(TextType::Config192, 10, "2.5万"), "10倍领取：金币2.5万");
  EXPECT_EQ(texts.GetText(TextType::Config129, "矿工", "4", "5"),
            "矿工产出加成：+4% > <color=#399D5E>+5%</color>");
  EXPECT_EQ(texts.GetText(TextType::QueDing, 5), "确定");  // no placeholder: unchanged
  EXPECT_EQ(texts.GetText(TextType::NumHong, ""), "<color=#FF0000></color>");
  // A TextType argument is looked up in the current language before it is inserted, which is why
  // the same call gives 确定 under setting 0 and Comfirm under setting 2.
  EXPECT_EQ(texts.GetText(TextType::FontStyleBold, TextType::QueDing), "<b>确定</b>");
  SetLanguage(2);
  EXPECT_EQ(texts.GetText(TextType::FontStyleBold, TextType::QueDing), "<b>Comfirm</b>");
  // A missing inner type does not make the whole call answer "unknown"; only the inserted part
  // does.
  EXPECT_EQ(texts.GetText(TextType::FontStyleBold, TextType::End), "<b>unknown</b>");
}

// Filling must not scan text it has just inserted. Replacing {0} and then {1} in two passes would
// turn the first case into "+x （+x）".
TEST_F(TextConfigTest, InsertedTextsAreNotReadAgain) {
  EXPECT_EQ(texts.GetText(TextType::FontStyle2, "{1}", "x"), "+{1} （+x）");
  EXPECT_EQ(texts.GetText(TextType::Config129, "{2}", "<b>{0}</b>", "}{"),
            "{2}产出加成：+<b>{0}</b>% > <color=#399D5E>+}{%</color>");
}

TEST_F(TextConfigTest, EmptyTextsAreNotFormatted) {
  // The table has to be cleared first, because InitText would otherwise keep the rows that Init
  // loaded.
  texts.m_Text.clear();
  texts.InitText(TextType::Config11, "");
  texts.InitText(TextType::QueDing, "");
  texts.InitText(TextType::FontStyleBold, "<b>{0}</b>");
  EXPECT_EQ(texts.GetText(TextType::Config11, 3), "");
  EXPECT_EQ(texts.GetText(TextType::Config11, TextType::FontStyleBold), "");
  // An inner type whose text is empty empties the whole result, tags included. An empty string
  // argument behaves differently: NumHong with "" keeps its colour tags in FormattingOverloads.
  EXPECT_EQ(texts.GetText(TextType::FontStyleBold, TextType::QueDing), "");
}

TEST(TextFormat, FillIsOnePassOverZeroToTwo) {
  EXPECT_EQ(textformat::Fill("{0}/{1}", {"a", "b"}), "a/b");
  EXPECT_EQ(textformat::Fill("{1}{0}{1}", {"a", "b"}), "bab");
  EXPECT_EQ(textformat::Fill("{0}{1}", {"{1}", "x"}), "{1}x");
  EXPECT_EQ(textformat::Fill("{2}", {"a", "b", "c"}), "c");
  EXPECT_EQ(textformat::Fill("no placeholder", {"a", "b"}), "no placeholder");
  // A placeholder without its argument, and anything else in braces, stays as it is.
  EXPECT_EQ(textformat::Fill("{0} and {1}", {"only"}), "only and {1}");
  EXPECT_EQ(textformat::Fill("{0", {"a"}), "{0");
  EXPECT_EQ(textformat::Fill("{x}", {"a"}), "{x}");
  // Doubled braces are no escape, unlike in std::format: the outer pair is literal text and the
  // inner {0} is still filled.
  EXPECT_EQ(textformat::Fill("{{0}}", {"a"}), "{a}");
}

// Filled texts are written on the stack first and measured only when they are
// too long for it: either way the whole text comes out, at every size around the
// stack's room (1024 characters).
TEST(TextFormat, LongTextsAreFilledWhole) {
  // The three checks produce different lengths from one size: size, size + 3 with the placeholders
  // left in, and size - 2 for the joined forms. The list reaches past 1024 on both sides so that
  // each of them crosses the limit; the join is exactly 1024 long at size 1026.
  for (std::size_t size : {1000u, 1022u, 1023u, 1024u, 1025u, 1026u, 5000u}) {
    const std::string head(size - 4, 'x');  // the filled text has size characters
    EXPECT_EQ(textformat::Fill(head + "{0}-{1}", {"a", "bc"}), head + "a-bc") << size;
    EXPECT_EQ(textformat::Fill(head + "{0}-{1}", {}), head + "{0}-{1}") << size;
    const textformat::FilledForm forms[] = {{head, {}, 0}, {"{0}", {"y"}, 1}};
    EXPECT_EQ(textformat::JoinFilled(forms), head + "`y") << size;
  }
}

// Forms are joined with a backtick, the separator that InitText splits on. The empty second form
// still takes its place, hence the two backticks in a row, so later forms keep their language
// index. The number in each entry is its argument count, and with 0 the placeholders stay as they
// are.
TEST(TextFormat, JoinFilledFillsEachFormWithItsOwnArguments) {
  const textformat::FilledForm forms[] = {
      {"{0}级", {"5", "x"}, 2}, {"", {"5"}, 1}, {"{1} Level {0}", {"5", "Coal"}, 2}, {"{0} as it stands", {}, 0}};
  EXPECT_EQ(textformat::JoinFilled(forms), "5级``Coal Level 5`{0} as it stands");
  EXPECT_EQ(textformat::JoinFilled({}), "");
}

// Doubles are written with up to 15 significant digits and no trailing zeros. The exponent form
// starts at 1e15 and below 0.0001: 123456789012345 stays plain while 1e15 becomes 1E+15, and
// 0.00001 becomes 1E-05. Negative zero loses its sign.
TEST(TextFormat, GeneralNumberForm) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {100, "100"},
      {1.5, "1.5"},
      {2.25, "2.25"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.3"},  // 15 significant digits, not the shortest round trip
      {1.0 / 3, "0.333333333333333"},
      {-2.5, "-2.5"},
      {-0.0, "0"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {123456789012345, "123456789012345"},
      {1e15, "1E+15"},
      {1.5e300, "1.5E+300"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(textformat::GeneralNumber(c.value), c.text) << c.text;
  // The float overload stops at 7 significant digits, so the eight digits of 12345678 are rounded
  // and move to exponent form.
  EXPECT_EQ(textformat::GeneralNumber(0.1f), "0.1");
  EXPECT_EQ(textformat::GeneralNumber(12345678.0f), "1.234568E+07");
}

}  // namespace
