/*
 * Runs an ascension on a new game and checks which parts of the save start over and which survive.
 * The tests write records straight into the save, call StartInherit and read the same records
 * back. Bought nodes decide whether a season's buffs, experience and drop markers are kept. The
 * last test runs no ascension: it checks the keep rows against the buff and node catalogues.
 */
#include <string>
#include <vector>

#include "core/PlayerStateFixture.h"
#include "core/state/FestivalKeepRules.h"

namespace {

// Buy and BuyNode write the bought state directly, so no price is paid and no purchase condition
// is checked. Save() looks the save up at each call and so follows the player state that a
// repeated SetUp creates.
class AscensionTest : public testing::Test {
 protected:
  void SetUp() override {
    hub = CreateGameConfig();
    user = CreatePlayerStateWithNewGame();
    user->CreateSmallGameManager();  // the keep rule reads the seasons' lists
  }
  SavedData& Save() { return *user->SData; }
  void Buy(int buff) { Save().BuffDatas.at(buff).S = InfoState::B; }
  void BuyNode(int node) { Save().InheritDatas.at(node).S = InfoState::B; }
  InfoState After(int buff) { return Save().BuffDatas.at(buff).S; }

  GameConfig* hub = nullptr;
  UserControl* user = nullptr;
};

// What a bought buff is after an ascension, with and without the nodes that keep
// its season's list.
TEST_F(AscensionTest, BoughtBuffsAfterAnAscension) {
  // Rows come in pairs that differ in one thing. With node 7146 bought, 6517 stays B but 6518 ends
  // at U; buff 70716 stays B with node 7304 and ends at N without it. An expected state can
  // therefore be traced to the node or to the single buff.
  struct Case {
    const char* what;
    int buff;
    int node;  // bought before the ascension, 0 for none
    InfoState after;
  };
  const Case cases[] = {
      {"6518 goes back on sale", 6518, 0, InfoState::U},
      {"6518 goes back on sale even with Easter's node", 6518, 7146, InfoState::U},
      {"Easter's other buffs stay with its node", 6517, 7146, InfoState::B},
      {"three-goats buff with its node", 70716, 7304, InfoState::B},
      {"three-goats buff without its node", 70716, 0, InfoState::N},
      {"the news ticker's 6225 is never kept", 6225, 7172, InfoState::N},
      {"the news ticker's other buffs are", 6224, 7172, InfoState::B},
      {"the news ticker's first buff with its node", 6201, 7172, InfoState::B},
      {"the news ticker's first buff without its node", 6201, 0, InfoState::N},
      {"the fortune ticker's buffs with its node", 6230, 7213, InfoState::B},
      {"the fortune ticker's 6251 is never kept", 6251, 7213, InfoState::N},
      {"Christmas keeps only its second list", 6416, 7147, InfoState::N},
      {"Christmas's second list", 6417, 7147, InfoState::B},
      {"a mine buff never stays", 3001, 7147, InfoState::N},
  };
  for (const Case& c : cases) {
    // A new hub and player state for each row, so that a node bought for one row can't keep the
    // buff of the next.
    SetUp();
    Buy(c.buff);
    if (c.node) BuyNode(c.node);
    EXPECT_FALSE(hub->m_InheritsConfig->StartInherit());
    EXPECT_EQ(After(c.buff), c.after) << c.what;
    if (c.node) {
      EXPECT_EQ(Save().InheritDatas.at(c.node).S, InfoState::B) << "bought nodes stay";
    }
  }
}

// Same experience, two runs: 1234 falls to 0 without node 7279 and stays 1234 with it.
TEST_F(AscensionTest, TheLanternFestivalsExperienceNeedsItsNode) {
  Save().GameFestival10019Exp = 1234;
  hub->m_InheritsConfig->StartInherit();
  EXPECT_EQ(Save().GameFestival10019Exp, 0);

  // The first run has already reset the save, so the second needs a new game to differ by the node
  // alone.
  SetUp();
  Save().GameFestival10019Exp = 1234;
  BuyNode(7279);
  hub->m_InheritsConfig->StartInherit();
  EXPECT_EQ(Save().GameFestival10019Exp, 1234);
}

// Two achievements of one list differ only in their state: the claimed one keeps B, the one at U
// falls back to N. The reward kind is checked as well, because resetting the whole record would
// lose it.
TEST_F(AscensionTest, ReachedAchievementsAreLockedAgainAndClaimedOnesStay) {
  auto& logins = Save().AchievementDatas.at(UnlockType::CumulativeLogin);
  logins.at(18010) = AchievementData{InfoState::B, RewardType::G};
  logins.at(18011) = AchievementData{InfoState::U, RewardType::G};
  hub->m_InheritsConfig->StartInherit();
  EXPECT_EQ(logins.at(18010).S, InfoState::B);
  EXPECT_EQ(logins.at(18011).S, InfoState::N);
  EXPECT_EQ(logins.at(18011).T, RewardType::G) << "the reward kind stays";
}

// Values are set away from what the ascension should leave, so a field that is skipped shows up.
// The checks first cover the new round and its reset fields, then, from GoldSwitchTimer on, the
// records that outlive a round.
TEST_F(AscensionTest, TheRunStartsAgainAndThePermanentRecordsStay) {
  SavedData& save = Save();
  // A fixed clock lets the start time of the new round be compared exactly below.
  user->m_Timestamp.SetTime(1700000000);
  save.Coins.at(CoinType::GoldenCoin) = 5e9;
  save.Coins.at(CoinType::MagicCoinRound) = 4;
  save.BuildingDatas.at(1001).L = 120;
  save.MonsterDatas.at(2001).K = 77;
  save.ChestMonster.at(4) = 900;
  save.BuildingsProduceSum = 42;
  save.SetGameData(GameDataType::GameSeason, 10016);
  save.SetGameData(GameDataType::MinGameAngerNum, 9);
  save.CandyBarStartTimer = 1700003600;
  save.GoldSwitchTimer = 1700001000;
  save.MagicCoinCurrent = 3;
  save.GoldenCoinHistory = 8e12;
  save.RoleDatas.at(103).State = InfoState::U;
  save.MedalDatas.at(50001).S = InfoState::U;
  save.BuildingStatisticsDatas.at(1002).Q = 4;
  save.BattleDatas.L = 30;
  save.Ham = 12;
  save.IsGameState = GameState::StopGame;

  EXPECT_FALSE(hub->m_InheritsConfig->StartInherit());

  EXPECT_EQ(save.MagicArrayNum, 1);
  EXPECT_EQ(save.MagicArrayNumUpTimer, 1700000000);
  EXPECT_EQ(save.IsGameState, GameState::ReStartGame);
  EXPECT_EQ(save.DataOrder, 1) << "the restart uploads the save";
  EXPECT_EQ(save.Coins.at(CoinType::GoldenCoin), 0.0);
  EXPECT_EQ(save.Coins.at(CoinType::MagicCoinRound), 0.0);
  EXPECT_EQ(save.BuildingDatas.at(1001).L, 0);
  EXPECT_EQ(save.MonsterDatas.at(2001).K, 0);
  EXPECT_EQ(save.ChestMonster.at(4), 0.0);
  EXPECT_EQ(save.BuildingsProduceSum, 0.0);
  EXPECT_EQ(save.GetGameData(GameDataType::GameSeason), 0.0);
  // Not every game value restarts at 0: this one goes from 9 to 1, and the carnival timer stands
  // at 300 although the test never set it.
  EXPECT_EQ(save.GetGameData(GameDataType::MinGameAngerNum), 1.0);
  EXPECT_EQ(save.GetGameData(GameDataType::MinGameCarnivalTimer), 300.0);
  EXPECT_EQ(save.CandyBarStartTimer, 0);
  // Unlike the candy bar's timer above, this one runs on through the ascension.
  EXPECT_EQ(save.GoldSwitchTimer, 1700001000);
  EXPECT_EQ(save.MagicCoinCurrent, 3);
  EXPECT_EQ(save.GoldenCoinHistory, 8e12);
  EXPECT_EQ(save.RoleDatas.at(103).State, InfoState::U);
  EXPECT_EQ(save.MedalDatas.at(50001).S, InfoState::U);
  EXPECT_EQ(save.BuildingStatisticsDatas.at(1002).Q, 4);
  EXPECT_EQ(save.BattleDatas.L, 30);
  EXPECT_EQ(save.Ham, 12);
  // The catalogue's full number of buff records must still be there: a reset changes their states
  // and removes none.
  EXPECT_EQ(save.BuffDatas.size(), 1551u);
}

// The once-per-round seasons' markers go back to -1 unless the season's node is
// bought; buffs without a marker get none.
TEST_F(AscensionTest, DropMarkersOfTheOncePerRoundSeasons) {
  SavedData& save = Save();
  save.BuffNum.insert_or_assign(70586, 0);  // season 10016, node 7262 not bought
  save.BuffNum.insert_or_assign(70614, 0);  // season 10017, node 7273 bought
  save.BuffNum.insert_or_assign(70716, 0);  // season 10025 drops nothing once per round
  // Removing the entry shows that the reset changes existing markers and does not insert missing
  // ones.
  save.BuffNum.erase(70587);
  BuyNode(7273);
  hub->m_InheritsConfig->StartInherit();
  EXPECT_EQ(save.BuffNum.at(70586), -1);
  EXPECT_EQ(save.BuffNum.at(70614), 0);
  EXPECT_EQ(save.BuffNum.at(70716), 0);
  EXPECT_FALSE(save.BuffNum.contains(70587));
  // The marker of 70614 is still 0, not -1, so this answer doesn't come from a reset marker.
  EXPECT_TRUE(save.CheckBuffNum(70614)) << "the new round unblocks every list";
}

// The keep rows: every list holds buffs of the catalogue, the lists do not
// overlap, and twenty of them are once-per-round drop lists.
TEST_F(AscensionTest, TheKeepListsAreCatalogueListsOfTheirOwn) {
  const BuffsConfig& catalogue = *hub->m_BuffsConfig;
  int drops = 0;
  const std::vector<FestivalKeepRow> rows = FestivalKeepRows();
  for (const FestivalKeepRow& row : rows) {
    for (const auto& [id, kind] : *row.List) {
      EXPECT_NE(catalogue.GetBuffInfosByID(id), nullptr) << row.Season << " " << id;
      // Looking a buff up must lead back to the season whose list it was read from. A buff listed
      // under two seasons would fail for one of them.
      EXPECT_EQ(FindFestivalKeepRow(id)->Season, row.Season) << id;
    }
    EXPECT_NE(hub->m_InheritsConfig->GetInheritInfosByID(row.KeepNode), nullptr) << row.Season;
    if (row.OncePerRound) ++drops;
  }
  // Adding or removing a keep row changes this count, and the drop count too if the row is once
  // per round.
  EXPECT_EQ(rows.size(), 42u);
  EXPECT_EQ(drops, 20);
  EXPECT_FALSE(FindFestivalKeepRow(70654)) << "the lucky cat keeps only its second list";
}

}  // namespace
