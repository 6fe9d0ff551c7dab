/*
 * Checks the player state's lookups and sums on a save that starts empty, with no request and no
 * frame run. The tests put records straight into the save and ask the player state about them, so
 * the numbers expected follow from the few rows added. They also fix what a caller gets for an
 * absent record or an absent save: a null pointer, a zero, false or a special number.
 */
#include <limits>

#include "core/PlayerStateFixture.h"

namespace {

class PlayerRecordsTest : public PlayerStateTest {
 protected:
  void SetUp() override {
    PlayerStateTest::SetUp();
    user = UserControl::Instance;
    // A plain pointer to a save that the player state owns; it is valid until SData is reset or
    // replaced.
    save = user->SData.get();
  }
  UserControl* user = nullptr;
  SavedData* save = nullptr;
};

TEST_F(PlayerRecordsTest, RoundGoldSumsOnlyTheMinesAndFieldMonstersOfTheirRanges) {
  save->BuildingDatas.Add(1001, BuildingData{1, 0, 10});
  save->BuildingDatas.Add(1020, BuildingData{2, 0, 20});
  save->BuildingDatas.Add(1021, BuildingData{3, 0, 1000});
  save->MonsterDatas.Add(2001, MonsterData{5, 1, 1, 0});
  save->MonsterDatas.Add(2005, MonsterData{6, 1, 1, 0});
  save->MonsterDatas.Add(2009, MonsterData{1000, 1, 1, 0});
  // Round 0 takes in 1001 and 1020, 10 + 20 = 30, and leaves out 1021, which answers under its own
  // id. The level sum below has no such limit: 1 + 2 + 3 = 6.
  EXPECT_EQ(user->GetGoldenCoinBuildingsRound(0), 30);
  EXPECT_EQ(user->GetGoldenCoinBuildingsRound(1021), 1000);
  EXPECT_EQ(user->GetGoldenCoinBuildingsRound(1005), 0);
  EXPECT_EQ(user->GetGoldenCoinMonstersRound(0), 11);
  EXPECT_EQ(user->GetGoldenCoinMonstersRound(2009), 1000);
  EXPECT_EQ(user->GetBuildingLevelSum(), 6);
  EXPECT_EQ(user->GetBuildingsMinLevel(0), 1);
}

TEST_F(PlayerRecordsTest, CountsByState) {
  save->BuffDatas.Add(1, BuffData{InfoState::B});
  save->BuffDatas.Add(2, BuffData{InfoState::U});
  save->InheritDatas.Add(7001, InheritData{InfoState::B});
  save->InheritDatas.Add(7002, InheritData{InfoState::U});
  save->AchievementDatas[UnlockType::CumulativeLogin].Add(18010, AchievementData{InfoState::B, RewardType::M});
  save->AchievementDatas[UnlockType::CumulativeLogin].Add(18011, AchievementData{});
  save->AchievementDatas[UnlockType::BuildingLevelUp].Add(20201, AchievementData{InfoState::U, RewardType::G});
  EXPECT_EQ(user->GetBuffDatasCount(), 1);
  EXPECT_EQ(user->GetInheritDatasUlockCount(), 1);
  EXPECT_EQ(user->GetAchievementDatasCount(), 2);
  EXPECT_TRUE(user->CheckInheritBuy(7001));
  EXPECT_FALSE(user->CheckInheritBuy(7002));
  EXPECT_FALSE(user->CheckInheritBuy(7003));
  EXPECT_EQ(user->GetAchievementDatasByID(UnlockType::BuildingLevelUp, 18010), nullptr) << "looked up in its own group";
  user->GetAchievementDatasByID(UnlockType::CumulativeLogin, 18011)->S = InfoState::U;
  EXPECT_EQ(save->AchievementDatas.at(UnlockType::CumulativeLogin).at(18011).S, InfoState::U) << "live record";
}

TEST_F(PlayerRecordsTest, MissingEntriesAnswerTheirSentinels) {
  // lowest() is the most negative finite double; min() would be a tiny positive number.
  EXPECT_EQ(user->GetCoins(CoinType::GoldenCoin), std::numeric_limits<double>::lowest());
  EXPECT_EQ(user->GetBuildingsMinLevel(0), 100000);
  EXPECT_EQ(save->GetStatistics(StatisticType::ClickNum), -999);
  // A stored 0 must come back as 0, so that -999 stands for a missing entry and not for an empty
  // count.
  save->Statistics.Add(StatisticType::End, 0);
  EXPECT_EQ(save->GetStatistics(StatisticType::End), 0);
  EXPECT_EQ(user->GetBuildingInfoDataByID(1001), nullptr);
  EXPECT_EQ(user->GetMonsterDataByID(2001), nullptr);
  EXPECT_EQ(user->GetBuffDatasByID(1), nullptr);

  // This frees the object behind the save pointer, so the checks from here on go through user
  // alone.
  user->SData.reset();  // before the save is loaded
  EXPECT_EQ(user->GetCoins(CoinType::GoldenCoin), std::numeric_limits<double>::lowest());
  EXPECT_EQ(user->GetBuildingLevelSum(), 0);
  EXPECT_EQ(user->GetAchievementDatasCount(), 0);
  EXPECT_FALSE(user->CheckInheritBuy(7001));
  EXPECT_EQ(user->GetAchievementDatasByID(UnlockType::CumulativeLogin, 18010), nullptr);
}

}  // namespace
