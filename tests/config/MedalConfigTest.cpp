/*
 * Checks the shipped medal table through the game config that the shared player state fixture
 * creates. Bonus values, prices and icons are compared series by series, and texts in two
 * languages. Ids between or beyond the series must find nothing.
 */
#include <array>
#include <string>

#include "core/PlayerStateFixture.h"

namespace {

// Reads the global instance, so it may only be called once the fixture's SetUp has run.
const MedalConfig& Medals() { return *GameConfig::Instance->m_MedalConfig; }

// The eight values of a row, value1 first.
std::array<double, 8> Values(const MedalInfo& medal) {
  return {medal.value1, medal.value2, medal.value3, medal.value4,
          medal.value5, medal.value6, medal.value7, medal.value8};
}

using MedalConfigTest = PlayerStateTest;

TEST_F(MedalConfigTest, EachSeriesSetsTheValueOfItsBonusKind) {
  ASSERT_EQ(Medals().GetMedalInfos().size(), 31u);
  struct Series {
    int first, last;
    MedalAttType kind;
    std::array<double, 4> values;
    std::array<double, 4> prices;
  };
  // The first series has three medals, so its fourth value and price are zero-filled and never
  // read; the loop goes by first and last.
  const Series series[] = {
      {50001, 50003, MedalAttType::Gold, {1E+7, 1E+9, 1E+11}, {0, 0, 0}},
      {50011, 50014, MedalAttType::ChallengeAtt, {0.05, 0.05, 0.1, 0.2}, {100, 200, 400, 800}},
      {50021, 50024, MedalAttType::BattlePro, {0.5, 0.5, 0.5, 0.5}, {100, 200, 400, 800}},
      {50031, 50034, MedalAttType::EXP, {1, 1.5, 2, 2.5}, {100, 200, 400, 800}},
      {50041, 50044, MedalAttType::GoldenKey, {1, 2, 3, 4}, {100, 400, 800, 1600}},
      {50051, 50054, MedalAttType::OffLinePro, {1.25, 1.2, 1.25, 1.3333}, {100, 200, 400, 800}},
      {50061, 50064, MedalAttType::MatchPro, {0.05, 0.05, 0.05, 0.05}, {100, 200, 400, 800}},
      {50071, 50074, MedalAttType::GoldPro, {0.5, 0.5, 0.5, 0.5}, {100, 200, 400, 800}},
  };
  // Runs on across the series, so the check by position proves that the whole table stands in
  // rising id order.
  std::size_t position = 0;
  for (const Series& s : series)
    for (int id = s.first; id <= s.last; ++id, ++position) {
      SCOPED_TRACE(id);
      const MedalInfo* medal = Medals().GetMedalInfosByID(id);
      ASSERT_NE(medal, nullptr);
      EXPECT_EQ(Medals().GetMedalInfos().AtIndex(static_cast<std::ptrdiff_t>(position))->first, id) << "id order";
      const std::size_t level = static_cast<std::size_t>(id - s.first);
      // A medal fills just one of its eight values, the one whose number equals its bonus kind;
      // the other seven must be zero. Kinds count from 1 and the array from 0, hence the - 1. For
      // 50013 the level index is 2, so 0.1 goes into the ChallengeAtt slot.
      std::array<double, 8> expected{};
      expected[static_cast<std::size_t>(engine::EnumInt(s.kind) - 1)] = s.values[level];
      EXPECT_EQ(Values(*medal), expected);
      EXPECT_EQ(medal->buyCoin, s.prices[level]);
      ASSERT_NE(medal->Icon, nullptr);
      EXPECT_EQ(medal->Icon->path(), "Art/Medals/" + std::to_string(id));
    }
}

TEST_F(MedalConfigTest, TextsOfOneFormInEveryLanguage) {
  const MedalInfo& medal = *Medals().GetMedalInfosByID(50023);
  // These texts have a single form, so every language index must fall back to it.
  for (int language : {0, 2}) {
    SetLanguage(language);
    EXPECT_EQ(medal.GetName(), "荣耀之光");
    EXPECT_EQ(medal.GetMedalLevel(), "III-III");
    EXPECT_EQ(medal.GetDesc(), "表彰您在游戏中获得的荣誉和成就！");
    EXPECT_EQ(medal.GetDescCondition(), "获得条件：英雄挑战过450关后消耗400魔法瓶。");
    EXPECT_EQ(medal.GetDescAttribute(), "勋章效果：战场加成+50%，总战斗力加成250%。");
  }
  // The first character is the single Roman numeral sign, not the letter V, and the description
  // below starts with a space. Both belong to the expected text.
  EXPECT_EQ(Medals().GetMedalInfosByID(50041)->GetMedalLevel(), "Ⅴ-I");
  EXPECT_EQ(Medals().GetMedalInfosByID(50071)->GetDesc(), " 这枚勋章象征着英雄的坚定意志和不屈不挠的心。");
}

TEST_F(MedalConfigTest, IdsThatAreNotMedalsGiveNone) {
  // Takes ids just outside the series, such as 50004 after the three Gold medals and 50075 after
  // the last row, and 7001, which is an inherit node.
  for (int id : {0, 50000, 50004, 50010, 50015, 50075, 7001}) EXPECT_EQ(Medals().GetMedalInfosByID(id), nullptr) << id;
}

}  // namespace
