/*
 * Checks the achievement and inheritance records of a save against the configuration tables. A new
 * save gets a record per table row, a loaded one keeps its own records and has the missing ones
 * appended, and an ascension locks reached achievements again. Order matters throughout, since the
 * record maps keep insertion order and the tests compare key sequences. The records are built on a
 * bare save; the unlock pass works on the current player's save, so that test installs a copy
 * first.
 */
#include <vector>

#include "core/PlayerStateFixture.h"
#include "core/state/SaveRecordsProgress.h"

namespace {

// The fixture keeps raw pointers to tables owned by the game configuration and a
// default-constructed save, so a test starts without records and decides what was "loaded".
class SaveRecordsProgressTest : public testing::Test {
 protected:
  void SetUp() override {
    GameConfig* hub = CreateGameConfig();
    achievements = hub->m_AchievementsConfig.get();
    book = hub->m_InheritsConfig.get();
  }
  // Turns the keys of an ordered map into integers in map order. Enum-keyed and integer-keyed maps
  // can then be compared as vectors, and a wrong order fails just like a missing key.
  static std::vector<int> Keys(const auto& map) {
    std::vector<int> keys;
    for (const auto& [key, value] : map) keys.push_back(static_cast<int>(key));
    return keys;
  }

  const AchievementsConfig* achievements = nullptr;
  const InheritsConfig* book = nullptr;
  SavedData save;
};

TEST_F(SaveRecordsProgressTest, ANewSaveGetsOneLockedRecordPerRowInTableOrder) {
  saverecords::AddAchievementDatas(save, *achievements);
  saverecords::InitInheritDatas(save, *book);

  // The outer comparison covers the achievement kinds; the loop below compares the rows inside
  // each kind.
  EXPECT_EQ(Keys(save.AchievementDatas), Keys(achievements->GetAch()));
  int records = 0;
  for (const auto& [type, group] : achievements->GetAch()) {
    const auto& saved = save.AchievementDatas.at(type);
    EXPECT_EQ(Keys(saved), Keys(group)) << engine::EnumToName(type);
    for (const auto& [id, data] : saved) {
      EXPECT_EQ(data.S, InfoState::N);
      EXPECT_EQ(data.T, RewardType::E);
      ++records;
    }
  }
  EXPECT_EQ(records, 813);

  EXPECT_EQ(Keys(save.InheritDatas), Keys(book->GetInheritInfos()));
  // Node 7001 is the one that starts unlocked; the others wait for the unlock pass.
  for (const auto& [id, data] : save.InheritDatas)
    EXPECT_EQ(data.S, id == 7001 ? InfoState::U : InfoState::N) << id;
}

// A loaded save keeps its records and their order; what it lacks follows them.
TEST_F(SaveRecordsProgressTest, ALoadedSaveIsCompletedAfterItsOwnRecords) {
  // These records are added out of table order on purpose: a rebuild in table order would move
  // them and fail the position checks below.
  save.AchievementDatas[UnlockType::BuildingLevelUp].Add(20205, AchievementData{InfoState::B, RewardType::G});
  save.AchievementDatas[UnlockType::CumulativeLogin].Add(18011, AchievementData{InfoState::U, RewardType::G});
  save.InheritDatas.Add(7002, InheritData{InfoState::B});
  save.InheritDatas.Add(7001, InheritData{InfoState::B});

  saverecords::AddAchievementDatas(save, *achievements);
  saverecords::AddInheritDatas(save, *book);

  const std::vector<int> kinds = Keys(save.AchievementDatas);
  ASSERT_EQ(kinds.size(), 26u);
  EXPECT_EQ(kinds[0], static_cast<int>(UnlockType::BuildingLevelUp));
  EXPECT_EQ(kinds[1], static_cast<int>(UnlockType::CumulativeLogin));
  EXPECT_EQ(kinds[2], static_cast<int>(UnlockType::GoldenSumCoin)) << "missing kinds follow in table order";
  const auto logins = Keys(save.AchievementDatas.at(UnlockType::CumulativeLogin));
  // The loaded 18011 stays in front, then the eight missing rows follow from 18010 in table order,
  // without a second 18011.
  EXPECT_EQ(logins, (std::vector<int>{18011, 18010, 18012, 18013, 18014, 18015, 18016, 18017, 18018}));
  EXPECT_EQ(save.AchievementDatas.at(UnlockType::CumulativeLogin).at(18011).S, InfoState::U);
  EXPECT_EQ(save.AchievementDatas.at(UnlockType::BuildingLevelUp).at(20205).S, InfoState::B);
  EXPECT_EQ(save.AchievementDatas.at(UnlockType::BuildingLevelUp).size(), 280u);

  // Two nodes were loaded and 361 appended, which gives 363 without duplicates.
  EXPECT_EQ(save.InheritDatas.size(), 363u);
  EXPECT_EQ(save.InheritDatas.AtIndex(0)->first, 7002);
  EXPECT_EQ(save.InheritDatas.AtIndex(2)->first, 7138) << "then the book's nodes in table order";
  EXPECT_EQ(save.InheritDatas.at(7001).S, InfoState::B);
  EXPECT_EQ(save.InheritDatas.at(7004).S, InfoState::N);

  // The pass of the load then unlocks what the bought nodes open.
  CreatePlayerStateWithSave()->SData = std::make_unique<SavedData>(save);
  // Takes no save argument and reads the current player's one, so the completed copy must be
  // installed before this call.
  book->CheckInheritUlocked();
  EXPECT_EQ(UserControl::Instance->GetInheritDatasByID(7004)->S, InfoState::U);
  EXPECT_EQ(UserControl::Instance->GetInheritDatasByID(7214)->S, InfoState::U) << "after the bought 7002";
}

TEST_F(SaveRecordsProgressTest, AnAscensionLocksReachedAchievementsAndKeepsClaimedOnes) {
  saverecords::AddAchievementDatas(save, *achievements);
  // A reference into the save, so the changes made by the lock call are visible through it.
  auto& logins = save.AchievementDatas.at(UnlockType::CumulativeLogin);
  logins.at(18010) = AchievementData{InfoState::B, RewardType::G};
  logins.at(18011) = AchievementData{InfoState::U, RewardType::G};
  // A second kind with another reward shows that the walk goes beyond the login group.
  save.AchievementDatas.at(UnlockType::OpenChestNum).at(21507) = AchievementData{InfoState::U, RewardType::M};
  logins.Add(90001, AchievementData{InfoState::U, RewardType::G});  // no row of the table

  saverecords::LockReachedAchievementDatas(save, *achievements);

  // B is the state that survives the ascension; U falls back to N.
  EXPECT_EQ(logins.at(18010).S, InfoState::B);
  EXPECT_EQ(logins.at(18011).S, InfoState::N);
  EXPECT_EQ(logins.at(18011).T, RewardType::G) << "the reward kind stays";
  EXPECT_EQ(save.AchievementDatas.at(UnlockType::OpenChestNum).at(21507).S, InfoState::N);
  EXPECT_EQ(logins.at(90001).S, InfoState::U) << "only the table's rows are walked";
}

}  // namespace
