/*
 * Tests the unlock pass, the lookups and the row building on a hand-made table of seven rows in
 * two groups. Row() files a table row together with its blank save record, tests then change the
 * player's days or mine levels, run the pass and read the outcome back through Record(). The table
 * belongs to the fixture, while the records and levels live in the save that UserControl owns, so
 * the fixture's base has to be set up first. A record's S tells how far the row has come and T the
 * reward kind it was reached with.
 */
#include <stdexcept>

#include "toolkit/ToolsManager.h"

#include "core/PlayerStateFixture.h"

namespace {

class AchievementsConfigTest : public PlayerStateTest {
 protected:
  void SetUp() override {
    PlayerStateTest::SetUp();
    save = UserControl::Instance->SData.get();
    // Two groups of chains, as the catalogue files them: login days, then mine levels.
    Row(18010, UnlockType::CumulativeLogin, "0", "1", RewardType::M, 5);
    // Needs 3 days, so with the fixture's single day this chain stops after 18010.
    Row(18011, UnlockType::CumulativeLogin, "0", "3", RewardType::M, 5);
    Row(20201, UnlockType::BuildingLevelUp, "1001", "1", RewardType::G, 60);
    Row(20202, UnlockType::BuildingLevelUp, "1002", "1", RewardType::G, 60);
    Row(20203, UnlockType::BuildingLevelUp, "1003", "1", RewardType::C, 1);
    Row(20204, UnlockType::BuildingLevelUp, "1004", "1", RewardType::G, 60);
    // Same mine as 20201 but last in the chain, behind rows for other mines; the tests use it to
    // tell chain order from a row's own condition.
    Row(20205, UnlockType::BuildingLevelUp, "1001", "50", RewardType::G, 60);
    // A new record stands at level 0, which fails even the rows that ask for level 1.
    for (int id = 1001; id <= 1020; ++id) save->BuildingDatas.Add(id, BuildingData{});
  }
  // Name, description and code are the same for each row; the backticks separate the language
  // forms. operator[] creates the record group on the first row of a type.
  void Row(int id, UnlockType type, const char* p1, const char* p2, RewardType reward, int value) {
    table.InitAchievements(id, "名`名`Name", type, p1, p2, "达到{0}`達到{0}`Reach {0}", reward, value, "5_10");
    save->AchievementDatas[type].Add(id, AchievementData{});
  }
  // at() throws for a missing type or id, so a mistyped id cannot create a blank record unnoticed.
  AchievementData& Record(UnlockType type, int id) { return save->AchievementDatas.at(type).at(id); }

  AchievementsConfig table;
  SavedData* save = nullptr;
};

TEST_F(AchievementsConfigTest, PassReachesEachChainUpToItsFirstFailingRow) {
  // Level 100 meets both rows of mine 1001, level 1 in 20201 and level 50 in 20205.
  save->BuildingDatas.at(1001).L = 100;
  save->BuildingDatas.at(1002).L = 100;
  EXPECT_EQ(table.CheckAchievementUnlock(), 3);  // 18010, 20201, 20202
  EXPECT_EQ(Record(UnlockType::CumulativeLogin, 18010).S, InfoState::U);
  EXPECT_EQ(Record(UnlockType::CumulativeLogin, 18010).T, RewardType::M);
  EXPECT_EQ(Record(UnlockType::CumulativeLogin, 18011).S, InfoState::N);
  EXPECT_EQ(Record(UnlockType::BuildingLevelUp, 20202).T, RewardType::G);
  EXPECT_EQ(Record(UnlockType::BuildingLevelUp, 20203).S, InfoState::N);
  EXPECT_EQ(Record(UnlockType::BuildingLevelUp, 20205).S, InfoState::N)
      << "its own condition holds, an earlier row fails";
  // T stays E until the row is reached.
  EXPECT_EQ(Record(UnlockType::BuildingLevelUp, 20205).T, RewardType::E);

  EXPECT_EQ(table.CheckAchievementUnlock(), 0) << "reached rows are neither tested nor counted";

  // A claimed row counts as passed, so the chain goes on behind it just as it does behind a U row.
  Record(UnlockType::BuildingLevelUp, 20201).S = InfoState::B;  // claimed
  save->BuildingDatas.at(1003).L = 1;
  save->BuildingDatas.at(1004).L = 1;
  // Mine 1003 no longer blocks the chain, so 20205 is reached as well, its level 100 against 50
  // having held since the start.
  EXPECT_EQ(table.CheckAchievementUnlock(), 3);  // 20203, 20204, 20205
  EXPECT_EQ(Record(UnlockType::BuildingLevelUp, 20205).S, InfoState::U);
  EXPECT_EQ(Record(UnlockType::BuildingLevelUp, 20201).S, InfoState::B);
  // Six of the seven rows, the claimed one included; 18011 is still open.
  EXPECT_EQ(UserControl::Instance->GetAchievementDatasCount(), 6);
}

TEST_F(AchievementsConfigTest, ARowWithoutARecordIsPassedOver) {
  // Without its record 18010 can be neither reached nor counted, yet it does not stop the chain
  // either: 18011 is met by the 3 days.
  save->AchievementDatas.at(UnlockType::CumulativeLogin).erase(18010);
  UserControl::Instance->UData.AccumulatedDays = 3;
  EXPECT_EQ(table.CheckAchievementUnlock(), 1);
  EXPECT_EQ(Record(UnlockType::CumulativeLogin, 18011).S, InfoState::U);
}

TEST_F(AchievementsConfigTest, AReachedRowKeepsItsRewardKindWhenLockedAgain) {
  EXPECT_EQ(table.CheckAchievementUnlock(), 1);
  Record(UnlockType::CumulativeLogin, 18010).S = InfoState::N;  // as an ascension leaves it
  EXPECT_EQ(Record(UnlockType::CumulativeLogin, 18010).T, RewardType::M);
  // Back in state N the row is tested and counted afresh, even though T was already set.
  EXPECT_EQ(table.CheckAchievementUnlock(), 1);
}

TEST_F(AchievementsConfigTest, LookupsByKindIdAndPosition) {
  EXPECT_EQ(table.GetCount(), 7);
  EXPECT_EQ(table.GetAchTypeByIdx(0), UnlockType::CumulativeLogin);
  // Groups are numbered by the order in which their first row was filed.
  EXPECT_EQ(table.GetAchTypeByIdx(1), UnlockType::BuildingLevelUp);
  EXPECT_EQ(table.GetAchTypeByIdx(2), UnlockType::Empty);
  EXPECT_EQ(table.GetAchTypeByIdx(-1), UnlockType::Empty);
  EXPECT_EQ(table.GetAchTypeByID(20203), UnlockType::BuildingLevelUp);
  EXPECT_EQ(table.GetAchTypeByID(1), UnlockType::Empty);
  EXPECT_EQ(table.GetAchByIdx(0)->ID, 18010);
  // Positions run on across the groups: two login rows at 0 and 1, then five level rows at 2 to 6.
  EXPECT_EQ(table.GetAchByIdx(6)->ID, 20205);
  EXPECT_EQ(table.GetAchByIdx(7), nullptr);
  EXPECT_EQ(table.GetAchByIdx(-1), nullptr);
  EXPECT_EQ(table.GetAchievementInfos(UnlockType::Empty), nullptr);
  EXPECT_EQ(table.GetAchievementInfosByID(UnlockType::Empty, 18010), nullptr);
  // The id exists, but under another type, and the lookup does not search other groups.
  EXPECT_EQ(table.GetAchievementInfosByID(UnlockType::CumulativeLogin, 20201), nullptr);
  const AchievementInfo* row = table.GetAchievementInfosByID(UnlockType::BuildingLevelUp, 20203);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Primary1, 1001 + 2);
  EXPECT_EQ(row->rewardType, RewardType::C);
  EXPECT_EQ(row->SteamKey, "5_10");
}

TEST_F(AchievementsConfigTest, DescriptionShowsTheThreshold) {
  table.InitAchievements(20001, "名", UnlockType::GoldenSumCoin, "0", "1",
                         "获得{0}金币`獲得{0}金幣`Earn {0} gold.", RewardType::G, 60, "");
  // The threshold is also accepted in exponent form. This row has one language form, which is
  // shown whatever the language, and its large number goes through NumFormat.
  table.InitAchievements(20002, "名", UnlockType::GoldenSumCoin, "0", "1E+21", "获得{0}金币", RewardType::G, 60, "");
  SetLanguage(2);
  EXPECT_EQ(table.GetAchievementInfosByID(UnlockType::GoldenSumCoin, 20001)->GetDesc(), "Earn 1 gold.");
  EXPECT_EQ(table.GetAchievementInfosByID(UnlockType::GoldenSumCoin, 20002)->GetDesc(),
            "获得" + ToolsManager::NumFormat(1e21) + "金币");
}

// The id is taken in another group than the one asked for, so ids have to be unique across the
// whole table. The unchanged counts show that the refused row leaves nothing behind in either
// place.
TEST_F(AchievementsConfigTest, AnIdGivenTwiceStopsTheBuildAndFilesNothing) {
  EXPECT_THROW(
      table.InitAchievements(20201, "名", UnlockType::CumulativeLogin, "0", "9", "{0}", RewardType::G, 1, ""),
      std::logic_error);
  EXPECT_EQ(table.GetCount(), 7);
  EXPECT_EQ(table.GetAchievementInfos(UnlockType::CumulativeLogin)->size(), 2u);
}

}  // namespace
