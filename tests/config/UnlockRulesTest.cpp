/*
 * Tests the unlock rules of the configuration hub against a small hand-made save. SetUp fills the
 * save, Met asks whether a rule holds for given thresholds and Value asks for the number behind
 * it. One table-driven test covers the UnlockType kinds, split into those that compare a quantity
 * and those that test a state or measure nothing, and it fails if an enum member has no case. The
 * remaining tests cover old row IDs, absent records, fractional thresholds, name texts and a hub
 * without a player state.
 */
#include <set>
#include <vector>

#include "core/PlayerStateFixture.h"

namespace {

// Row id of an achievement that compares the gold sum with primary2.
constexpr int kRow = 20001;

// A small save in which every measure has a distinct value.
class UnlockRulesTest : public PlayerStateTest {
 protected:
  // The base SetUp has to run first, since the lines below use the hub and the save straight away.
  // The expected numbers in the tests are derived from these records, so a change here must be
  // carried over to them.
  void SetUp() override {
    PlayerStateTest::SetUp();
    hub = GameConfig::Instance;
    user = UserControl::Instance;
    SavedData& save = *user->SData;
    user->UData.AccumulatedDays = 3;
    save.Coins.Add(CoinType::GoldenCoinSum, 500);
    save.Coins.Add(CoinType::MagicCoinRound, 4);
    save.BuildingsProduceSum = 12.5;
    // Levels 10, 5 and 2 give a lowest level of 2 and a total of 17. The earnings 100 + 50 + 7
    // make 157, kept apart from the gold sum of 500 so that the two measures cannot be confused.
    save.BuildingDatas.Add(1001, BuildingData{10, 0, 100});
    save.BuildingDatas.Add(1002, BuildingData{5, 0, 50});
    save.BuildingDatas.Add(1003, BuildingData{2, 0, 7});
    save.BuildingStatisticsDatas.Add(1001, BuildingStatisticsData{3});
    // The kill gold counts 40 + 60 = 100. The 1000 of monster 2009 would stand out at once if it
    // were included.
    save.MonsterDatas.Add(2001, MonsterData{40, 2, 1, 0});
    save.MonsterDatas.Add(2002, MonsterData{60, 9, 1, 0});
    save.MonsterDatas.Add(2009, MonsterData{1000, 1, 1, 0});  // not a field monster of the kill gold
    // Only records in state B count as owned: these six make BuffsNum 6, and 4502 in state U is
    // left out. The inherits below work the same way and give 2.
    for (int id : {4501, 6402, 6403, 6501, 6520, 6521}) save.BuffDatas.Add(id, BuffData{InfoState::B});
    save.BuffDatas.Add(4502, BuffData{InfoState::U});
    save.InheritDatas.Add(7001, InheritData{InfoState::B});
    save.InheritDatas.Add(7002, InheritData{InfoState::U});
    save.InheritDatas.Add(7003, InheritData{InfoState::B});
    // Achievement rows of the hub with a reached, a claimed and a locked record.
    for (int id : {90001, 90002, 90003})
      hub->m_AchievementsConfig->InitAchievements(id, "名`名`Name", UnlockType::CumulativeLogin, "0", "1", "{0}",
                                                  RewardType::G, 60, "");
    auto& logins = save.AchievementDatas[UnlockType::CumulativeLogin];
    logins.Add(90001, AchievementData{InfoState::U, RewardType::G});
    logins.Add(90002, AchievementData{InfoState::B, RewardType::G});
    logins.Add(90003, AchievementData{});
    save.Statistics.Add(StatisticType::DevilsEyeClickGoldenCookiesNum, 7);
    save.Statistics.Add(StatisticType::DevilsEyeClickMimicNum, 3);
    save.MagicArrayNum = 2;
    save.ChestsOpenNum = 11;
    save.TessmoveNum = 30;
    save.TessmoveSum = 90;
    save.SmashOutNum = 40;
    save.SmashOutSum = 120;
    save.FifteenPuzlzeNum = 50;
    save.FifteenPuzlzeSum = 150;
    save.TwinBallsNum = 60;
    save.TwinBallsSum = 180;
    save.BattleDatas.L = 12;
    save.PlayerName = "Hero";
    user->CreateSmallGameManager();
  }
  // The default row ID matters for GoldenSumCoin, which picks its threshold by ID; 20001 makes it
  // compare p2.
  bool Met(UnlockType kind, double p1, double p2, int id = kRow) const {
    return hub->SwitchUnlockType(id, kind, p1, p2);
  }
  // GetUnlockTypeValue takes the kind before the row ID, the reverse of SwitchUnlockType. The last
  // threshold is passed as 0 because the measured value is what is asked for.
  double Value(UnlockType kind, double p1 = 0) const { return hub->GetUnlockTypeValue(kind, kRow, p1, 0); }

  GameConfig* hub = nullptr;
  UserControl* user = nullptr;
};

// Kinds that compare a measured quantity with primary2: met exactly from
// primary2 = measured on.
struct QuantityCase {
  UnlockType kind;
  double p1;
  double measured;
};

// Kinds that test a state or measure nothing: their value is always 0.
struct StateCase {
  UnlockType kind;
  double p1, p2;
  bool met;
};

TEST_F(UnlockRulesTest, EveryKindOnTheFixtureSave) {
  using U = UnlockType;
  const std::vector<QuantityCase> quantities = {
      {U::CumulativeLogin, 0, 3},
      {U::GoldenSumCoin, 0, 500},
      {U::SecondProduceCoin, 0, 12.5},
      {U::KillMonstersGetCoin, 1e21, 100},  // its rows repeat the threshold as primary1
      {U::BuildingLowestLevel, 0, 2},
      {U::BuildingTotalLevelUp, 0, 17},
      {U::BuffsNum, 0, 6},
      {U::ClickGoldenCookiesNum, 0, 7},
      {U::ClickMimicNum, 0, 3},
      {U::ChristmaLevel, 0, 2},
      {U::BuyEggs, 0, 2},
      {U::MagicStartNum, 0, 2},
      {U::InheritsNum, 0, 2},
      {U::OpenChestNum, 0, 11},
      {U::TessmoveNum, 0, 30},
      {U::TessmoveSum, 0, 90},
      {U::SmashOutNum, 0, 40},
      {U::SmashOutSum, 0, 120},
      {U::FifteenPuzlzeNum, 0, 50},
      {U::FifteenPuzlzeSum, 0, 150},
      {U::TwinBallsNum, 0, 60},
      {U::TwinBallsSum, 0, 180},
      {U::BattleLevel, 0, 12},
      {U::BuildingByIDTotalGetCoin, 1001, 100},
      {U::BuildingByIDTotalGetCoin, 0, 157},
      {U::BuildingLevelUp, 1002, 5},
      {U::QualityLevel, 1001, 3},
      {U::BuildingTotalGetCoin, 0, 500},
      {U::AchievementsNum, 0, 2},  // reached and claimed both count
      {U::KillMonstersNum, 2002, 9},
      {U::ParadiseCoinNum, 0, 4},
      {U::MinerNum, 1003, 2},
      {U::ClickGoldenCookiesSameTime, 0, 7},
  };
  // Kinds that are never met get the threshold -1 on purpose: a rule comparing its value 0 with it
  // would pass, so false proves that no comparison takes place. Likewise Empty holds even against
  // 1e30. The list is not const because the per-mine kinds are appended below.
  std::vector<StateCase> states = {
      {U::Empty, 0, 1e30, true},
      {U::AchievementsStart, 0, -1, false},
      {U::AchievementsEnd, 0, -1, false},
      {U::UnlockedFunction, 0, -1, false},
      {U::BuyBiscuit, 0, -1, false},
      {U::FastestClickTime, 0, -1, false},
      {U::LastClickTime, 0, -1, false},
      {U::ClickStatistics, 0, -1, false},
      {U::SecondClickNum, 0, -1, false},
      {U::NotBuffCoin, 0, -1, false},
      {U::BuyInheritID, 7001, 0, true},
      {U::BuyInheritID, 7002, 0, false},
      {U::BuyInheritID, 7999, 0, false},
      {U::BuyBuffID, 4501, 0, true},
      {U::BuyBuffID, 4502, 0, false},
      {U::BuyBuffID, 9999, 0, false},
      {U::BuyAchievementID, 90001, 0, true},
      {U::BuyAchievementID, 90002, 0, false},  // already claimed
      {U::BuyAchievementID, 90003, 0, false},
      {U::BuyAchievementID, 12345, 0, false},
      {U::GiveName, 0, 0, true},
      {U::ModifyName, 0, 0, false},
  };
  // Each per-mine level kind tests the mine of its row, not the one of its name.
  for (int kind = static_cast<int>(U::BuildingLevelUp1001); kind <= static_cast<int>(U::BuildingLevelUp1020); ++kind) {
    // Mine 1001 has level 10, so 10 is met and 11 is not. A rule that took the mine from its own
    // name would read level 5 for BuildingLevelUp1002 and fail at 10.
    states.push_back({static_cast<U>(kind), 1001, 10, true});
    states.push_back({static_cast<U>(kind), 1001, 11, false});
  }

  std::set<U> covered;
  for (const QuantityCase& c : quantities) {
    SCOPED_TRACE(testing::Message() << engine::EnumToName(c.kind) << " of " << c.p1);
    EXPECT_TRUE(Met(c.kind, c.p1, c.measured));
    // Together with the line above this fixes the comparison as "at least": a quality level of 3
    // meets 3 and misses 4.
    EXPECT_FALSE(Met(c.kind, c.p1, c.measured + 1));
    EXPECT_EQ(Value(c.kind, c.p1), c.measured);
    covered.insert(c.kind);
  }
  for (const StateCase& c : states) {
    SCOPED_TRACE(testing::Message() << engine::EnumToName(c.kind) << " of " << c.p1 << " at " << c.p2);
    EXPECT_EQ(Met(c.kind, c.p1, c.p2), c.met);
    EXPECT_EQ(Value(c.kind, c.p1), 0);
    covered.insert(c.kind);
  }
  // A kind newly added to UnlockType fails here until it gets a case in one of the two lists.
  for (const auto& member : engine::EnumMembers<U>())
    EXPECT_TRUE(covered.count(member.value)) << member.name << " has no case";
}

// Rows 5000 and 10000 compare the gold sum with primary1, row 20001 with primary2. With a sum of 0
// and thresholds 0 and 1, the old rows are therefore met and the new one is not.
// BuildingTotalGetCoin reads the same sum but keeps to primary2 for row 5000 too.
TEST_F(UnlockRulesTest, GoldSumComparesPrimary1OnOldRows) {
  user->SData->Coins.at(CoinType::GoldenCoinSum) = 0;
  EXPECT_FALSE(Met(UnlockType::GoldenSumCoin, 0, 1, 20001));
  EXPECT_TRUE(Met(UnlockType::GoldenSumCoin, 0, 1, 5000)) << "the threshold is primary1 = 0";
  EXPECT_TRUE(Met(UnlockType::GoldenSumCoin, 0, 1, 10000));
  user->SData->Coins.at(CoinType::GoldenCoinSum) = 1;
  EXPECT_TRUE(Met(UnlockType::GoldenSumCoin, 0, 1, 20001));
  EXPECT_FALSE(Met(UnlockType::GoldenSumCoin, 2, 0, 5000));
  EXPECT_TRUE(Met(UnlockType::BuildingTotalGetCoin, 2, 1, 5000)) << "whatever the row id";
}

TEST_F(UnlockRulesTest, LowestMineLevel) {
  // A default record has level 0 and pulls the minimum down from 2, so a mine that is recorded but
  // not levelled counts.
  user->SData->BuildingDatas.Add(1004, BuildingData{});
  EXPECT_FALSE(Met(UnlockType::BuildingLowestLevel, 0, 1));
  EXPECT_EQ(Value(UnlockType::BuildingLowestLevel), 0);
  user->SData->BuildingDatas.clear();
  // Without mine records the rule is met outright, even for 1e9, although the reported value is
  // only 100000. The two answers must not be derived from each other.
  EXPECT_TRUE(Met(UnlockType::BuildingLowestLevel, 0, 1e9)) << "no mine records";
  EXPECT_EQ(Value(UnlockType::BuildingLowestLevel), 100000);
}

// Monster 2001 has 2 kills. The threshold 2.9 is cut to 2 and met, while 3 is not.
TEST_F(UnlockRulesTest, KillsCompareWithTheThresholdCutToAWholeNumber) {
  EXPECT_TRUE(Met(UnlockType::KillMonstersNum, 2001, 2.9));
  EXPECT_FALSE(Met(UnlockType::KillMonstersNum, 2001, 3));
  EXPECT_TRUE(Met(UnlockType::KillMonstersNum, 2001.7, 2)) << "the id is cut too";
}

// Absence is decided before any comparison, so even the threshold -1 is not met. Mine 1002 does
// have a level record but no statistics record, which is the one QualityLevel needs.
TEST_F(UnlockRulesTest, MissingRecordsAndCountersAreNeverMet) {
  using U = UnlockType;
  const std::pair<U, double> missing[] = {
      {U::BuildingLevelUp, 1019},        {U::BuildingLevelUp1019, 1019},   {U::MinerNum, 1019},
      {U::BuildingByIDTotalGetCoin, 1019}, {U::QualityLevel, 1002},      {U::KillMonstersNum, 2005},
  };
  for (auto [kind, p1] : missing) {
    SCOPED_TRACE(engine::EnumToName(kind));
    EXPECT_FALSE(Met(kind, p1, 0));
    EXPECT_FALSE(Met(kind, p1, -1));
    EXPECT_EQ(Value(kind, p1), 0);
  }
  // A missing counter reports -999, which would satisfy a threshold of -1000 if it were simply
  // compared. Met must still refuse it.
  user->SData->Statistics.clear();
  for (U kind : {U::ClickGoldenCookiesNum, U::ClickMimicNum, U::ClickGoldenCookiesSameTime}) {
    SCOPED_TRACE(engine::EnumToName(kind));
    EXPECT_FALSE(Met(kind, 0, -1000));
    EXPECT_EQ(Value(kind), -999);
  }
}

// A name equal to Text2 meets ModifyName, one equal to Text1 meets neither kind, and another name
// such as the fixture's "Hero" meets GiveName. The texts are fetched after the language is set,
// because the rule has to match them in the current language.
TEST_F(UnlockRulesTest, PlayerNameAgainstTheTwoNameTexts) {
  for (int language : {0, 2}) {
    SetLanguage(language);
    user->SData->PlayerName = hub->m_TextConfig->GetText(TextType::Text2);
    EXPECT_FALSE(Met(UnlockType::GiveName, 0, 0));
    EXPECT_TRUE(Met(UnlockType::ModifyName, 0, 0));
    user->SData->PlayerName = hub->m_TextConfig->GetText(TextType::Text1);
    EXPECT_FALSE(Met(UnlockType::GiveName, 0, 0));
    EXPECT_FALSE(Met(UnlockType::ModifyName, 0, 0));
  }
}

// Uses no fixture, so there is a hub but no save. BuildingLowestLevel shows the difference from an
// empty save: with no mine records it would be met, but without a player state it is not.
TEST(UnlockRules, WithoutAPlayerStateOnlyEmptyIsMet) {
  auto* hub = CreateGameConfig();
  EXPECT_TRUE(hub->SwitchUnlockType(kRow, UnlockType::Empty, 0, 0));
  EXPECT_FALSE(hub->SwitchUnlockType(kRow, UnlockType::CumulativeLogin, 0, 0));
  EXPECT_FALSE(hub->SwitchUnlockType(kRow, UnlockType::BuildingLowestLevel, 0, 0));
  EXPECT_EQ(hub->GetUnlockTypeValue(UnlockType::CumulativeLogin, kRow, 0, 0), 0);
}

}  // namespace
