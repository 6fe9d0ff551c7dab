// The small-game framework: the members' walks, the throttle, the season price,
// the unlock hook, the activity-entry rule across loads of "Main" and the tick
// that updates the members in StartGame only.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "smallgames/SmallGamesFixture.h"
#include "ui/ActivityView.h"

namespace {

using Names = std::vector<std::string_view>;

// The members Festival10013 to Festival10041.
const std::vector<std::string>& Festivals() {
  // Built on the first call and kept until the program ends. The expected list holds string views
  // into these strings, so a temporary vector here would leave those views dangling.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    // Both ends are included, which makes 29 names.
    for (int id = 10013; id <= 10041; ++id) list.push_back("Festival" + std::to_string(id));
    return list;
  }();
  return names;
}

class SmallGameFrameworkTest : public SmallGamesTest {};

// The order is part of what is checked, not just the membership. The expected start list has 22 +
// 29 + 10 = 61 names and the update list 11, the same as the table sizes, so an entry whose member
// does not exist would show up as a difference.
TEST_F(SmallGameFrameworkTest, TheWalksCallTheMembersThatExistInTheTablesOrder) {
  EXPECT_EQ(SmallGameManager::StartOrder().size(), 61u);
  EXPECT_EQ(SmallGameManager::UpdateOrder().size(), 11u);
  Names started = {"Christmas",   "Easter",   "Halloween",     "ValentinesDay", "BusinessFestival", "Bg",
                   "MinAD",       "GoldMusic", "Music", "CandyBar", "ShiningVeil",   "GoldSwitch",    "Research",
                   "News",        "News2",    "PositiveEnergy", "WorldHealthDay", "LaborDay",     "ChildrenDay",
                   "DuanFestival", "NationalDay", "ElectronicFestival"};
  for (const std::string& festival : Festivals()) started.push_back(festival);
  started.insert(started.end(), {"MinCarnival", "MinDailyRewards", "MinDoubleSpeed", "MinChest", "MinAnger",
                                 "MinAutoBattle", "MinMonsters", "MinMagicCoin", "MinMatch", "MinMedal"});
  EXPECT_EQ(SmallGameManager::Called(SmallGameManager::StartOrder()), started);
  EXPECT_EQ(SmallGameManager::Called(SmallGameManager::UpdateOrder()),
            (Names{"ValentinesDay", "BusinessFestival", "ChestMonster", "DevilsEye", "News", "News2", "Research",
                   "MinCarnival", "MinChest", "MinAutoBattle", "MinMatch"}));

  // Init runs the start-ups: the bank's size from the nodes, the medal sums from the save.
  BuyNode(7298);
  Save().MedalDatas.Get(50001)->S = InfoState::U;
  // The start-ups read the save here, so the node and the medal have to be set before this call.
  Games().Init();
  EXPECT_EQ(Games().MinAutoBattle->m_TimeLimit, 150);
  EXPECT_EQ(Games().MinMedal->GetValue(MedalAttType::Gold), 1e7);
}

// The node and the zero are written before Games() creates the members. Creation takes the chest
// count from the node and lifts the saved 0 to 1.
TEST_F(SmallGameFrameworkTest, CreationReadsTheSaveAsItIsThen) {
  BuyNode(7126);
  Save().SetGameData(GameDataType::MinGameAngerNum, 0);
  Games();
  EXPECT_EQ(Games().ChestMonster->m_Count, 10);
  EXPECT_EQ(Save().GetGameData(GameDataType::MinGameAngerNum), 1);
  EXPECT_EQ(Games().ChestMonster->Info->ID, 10004);
  EXPECT_EQ(Games().MinAnger->Info->ID, 0) << "the top-bar features keep the empty row";
}

// The game clock is set by hand and the question asked once per second. Second 0 already answers
// true, then 13 and 26; the seconds between answer false.
TEST_F(SmallGameFrameworkTest, IsUpdateAnswersOnceEveryIntervalOfGameSeconds) {
  SmallGame game(0, 0);
  std::vector<int> trueAt;
  for (int second = 0; second <= 26; ++second) {
    user->m_CurrentTimer = second;
    if (game.IsUpdate(13)) trueAt.push_back(second);
  }
  EXPECT_EQ(trueAt, (std::vector<int>{0, 13, 26}));
}

// Production per second times 60, plus 1: without production the price is 1, so it is not free,
// and 2.5 gives 150 + 1 = 151.
TEST_F(SmallGameFrameworkTest, TheOpeningPriceIsAMinuteOfProductionPlusOne) {
  SmallGame season(9003, 7105);
  EXPECT_EQ(season.GetOpenCoin(), 1);
  Save().BuildingsProduceSum = 2.5;
  EXPECT_EQ(season.GetOpenCoin(), 151);
}

class SmallGameSceneTest : public SmallGamesTest {};

// A season's start-up, as the seasons write it.
struct Season : SmallGame {
  using SmallGame::SmallGame;
  // The callback keeps a pointer to this object, so the season has to outlive every tap on its
  // entry.
  void Start() { StartActivityEntry(TagetID, [this] { ++opened; }); }
  // Counts the taps that reached the callback.
  int opened = 0;
};

TEST_F(SmallGameSceneTest, FunAddsTheEntriesOfItsThreeMembersAndNothingForAnyOtherType) {
  Games();
  LoadMain();
  ActivityView* list = UIControl::Instance->GetActivityView();
  // The news tickers' start-up added their entries already.
  ASSERT_EQ(list->m_ALL.size(), 2u);
  for (const auto& member : engine::EnumMembers<FunType>()) {
    const FunType type = member.value;
    // Left out of the walk because calling these adds entries, which would upset the unchanged
    // count checked after the loop.
    if (type == FunType::GameDevilsEye || type == FunType::GameResearch || type == FunType::GameNews) continue;
    EXPECT_EQ(Games().Fun(type), nullptr) << member.name;
  }
  EXPECT_EQ(list->m_ALL.size(), 2u);
  EXPECT_FALSE(Games().DevilsEye->IsStart);

  struct Case {
    FunType type;
    int id;
  };
  for (const Case& c : {Case{FunType::GameDevilsEye, 9501}, Case{FunType::GameResearch, 10001},
                        Case{FunType::GameNews, 9018}}) {
    engine::GameObject* entry = Games().Fun(c.type);
    ASSERT_NE(entry, nullptr) << c.id;
    EXPECT_EQ(entry, list->m_ALL.Get(c.id)->get());
  }
  EXPECT_TRUE(Games().DevilsEye->IsStart) << "the golden coins spawn from now on";
  // Two entries stood before and three types were called, yet four stand now: the list is keyed by
  // id, and one call met an id already in it.
  EXPECT_EQ(list->m_ALL.size(), 4u);
}

// Games() is not called, so the news tickers add nothing and the list holds just what these two
// local seasons put in.
TEST_F(SmallGameSceneTest, EveryLoadOfMainStartsAFreshActivityListWithThatLoadsEntries) {
  Season christmas(9003, 7105), easter(9004, 7105);
  LoadMain();
  christmas.Start();
  EXPECT_TRUE(UIControl::Instance->GetActivityView()->m_ALL.empty()) << "node 7105 is not bought";

  BuyNode(7105);
  christmas.Start();
  easter.Start();
  ActivityView* first = UIControl::Instance->GetActivityView();
  EXPECT_EQ(first->m_ALL.size(), 2u);

  LoadMain();
  // Fetched again after the load, since each load has its own list. The old pointer serves only
  // for the comparison of addresses.
  ActivityView* second = UIControl::Instance->GetActivityView();
  EXPECT_NE(second, first);
  EXPECT_TRUE(second->m_ALL.empty());
  // Only one of the two seasons starts again. A count of one then shows that the other's entry was
  // not carried over.
  christmas.Start();
  ASSERT_EQ(second->m_ALL.size(), 1u);
  // The list is shown before its entry is tapped.
  second->Show(true);
  engine::ui::Input::Click(second->m_ALL.Get(9003)->get());
  EXPECT_EQ(christmas.opened, 1);
}

// Ten game seconds pass but five are counted, those after the state became StartGame. Buff 6305 is
// bought first because it lets the mimics spawn, whose timer is watched here.
TEST_F(SmallGameSceneTest, TheTickUpdatesTheMembersOnlyInStartGame) {
  BuyBuff(6305);
  Games();
  RunGameSeconds(5);
  EXPECT_EQ(Games().ChestMonster->m_Timer, 0) << "outside StartGame";
  Save().IsGameState = GameState::StartGame;
  RunGameSeconds(5);
  EXPECT_EQ(Games().ChestMonster->m_Timer, 5);
}

}  // namespace
