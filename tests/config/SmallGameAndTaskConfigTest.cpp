/*
 * Checks two tables of the global game configuration, small games and tasks, against fixed
 * expected rows, and the FunType enum against its name table. The table tests read through the hub
 * that the shared player-state fixture provides and switch language where a title is checked in
 * more than one form. Each table is sampled by ID first and then walked in iteration order, so the
 * order of its container is tested along with its contents. The enum test needs neither hub nor
 * save.
 */
#include <string>

#include "core/PlayerStateFixture.h"

namespace {

// Goes through GameConfig::Instance on each call instead of keeping a reference, so it follows
// whichever hub is current. The hub must exist before the call.
const SmallGameConfig& Games() { return *GameConfig::Instance->m_SmallGameConfig; }
const TaskConfig& Tasks() { return *GameConfig::Instance->m_TaskConfig; }

using SmallGameConfigTest = PlayerStateTest;
using TaskConfigTest = PlayerStateTest;

// With 54 rows numbered from 1, the running number has to stand at 55 afterwards. Numbers follow
// the position in the table, not the ID: 10041 is row 40 and the smaller 9008 is row 41.
TEST_F(SmallGameConfigTest, RegistryNumbersItsRowsInTableOrder) {
  ASSERT_EQ(Games().GetGames().size(), 54u);
  EXPECT_EQ(Games().m_Idx, 55) << "the next running number";
  EXPECT_EQ(Games().GetGamesByID(9003)->Idx, 1);
  EXPECT_EQ(Games().GetGamesByID(10041)->Idx, 40);
  EXPECT_EQ(Games().GetGamesByID(9008)->Idx, 41);
  EXPECT_EQ(Games().GetGamesByID(9501)->Idx, 48);
  EXPECT_EQ(Games().GetGamesByID(10005)->Idx, 54);
  EXPECT_EQ(Games().GetGamesByID(9009), nullptr);
  // The expected number grows with the iteration, so the container must yield rows in the order
  // they were added. One sorted by ID would reach 9008 (41) before 10041 (40) and fail here.
  int idx = 1;
  for (const auto& [id, row] : Games().GetGames()) {
    EXPECT_EQ(row.Idx, idx++);
    EXPECT_EQ(row.ID, id);
    ASSERT_NE(row.Icon, nullptr) << id;
    EXPECT_EQ(row.Icon->path(), "Art/Games/" + std::to_string(id));
  }

  SetLanguage(2);
  EXPECT_EQ(Games().GetGamesByID(9004)->GetName(), "Mid -Autumn Festival");
  EXPECT_EQ(Games().GetGamesByID(10006)->GetName(), "劳动节") << "one form for every language";
  SetLanguage(1);
  EXPECT_EQ(Games().GetGamesByID(9501)->GetName(), "惡魔之眼");
}

TEST_F(TaskConfigTest, ChainOfSixteenTasks) {
  const auto& tasks = Tasks().GetTaskInfos();
  ASSERT_EQ(tasks.size(), 16u);
  // IDs run from 1 to 16, so 0 and 17 are the nearest misses on either side, and both must give a
  // null pointer.
  EXPECT_EQ(Tasks().GetTaskInfosByID(0), nullptr);
  EXPECT_EQ(Tasks().GetTaskInfosByID(17), nullptr);
  struct Case {
    int id;
    TaskType type;
    int targetID;
    double value;
    FunType funType;
    int star;
  };
  const Case cases[] = {
      {1, TaskType::MonsterInfo, 2001, 1, FunType::ButtonBarView_BuildingsView, 1},
      {2, TaskType::BuildingNum, 1001, 3, FunType::ButtonBarView_BuffsView, 1},
      {7, TaskType::ReceiveAchievementID, 20001, 1, FunType::ButtonBarView_RolesView, 1},
      {12, TaskType::ClickNew, 0, 1, FunType::GameDevilsEye, 1},
      {13, TaskType::ClickDevilsEye, 0, 1, FunType::Rewards1, 2},
      {14, TaskType::BuildingQu, 1002, 1, FunType::GameResearch, 2},
      {15, TaskType::GoldNum, 10, 1e12, FunType::BaseBarView_MagicBook, 3},
      {16, TaskType::OpenMagicBook, 0, 1, FunType::Rewards3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const TaskInfo& task = *Tasks().GetTaskInfosByID(c.id);
    EXPECT_EQ(task.Type, c.type);
    EXPECT_EQ(task.TargetID, c.targetID);
    EXPECT_EQ(task.Value, c.value);
    EXPECT_EQ(task.funType, c.funType);
    EXPECT_EQ(task.Star, c.star);
  }
  // Unlike the small games, a task's position and its ID agree, so one counter checks both.
  int id = 1;
  for (const auto& [key, task] : tasks) {
    EXPECT_EQ(task.ID, id++);
    EXPECT_EQ(task.Name.size(), 3u) << key;
    EXPECT_EQ(task.Desc.size(), 3u) << key;
    EXPECT_EQ(task.Tips.size(), 3u) << key;
    ASSERT_NE(task.Icon, nullptr);
    EXPECT_EQ(task.Icon->path(), "Art/Tasks/" + std::to_string(key));
  }
}

// The formatter cuts digits instead of rounding: 1234567 is 123.4567万 and shows as 123.45万, where
// rounding would give 123.46. The unit steps also depend on the language, Million in English and 万
// in Chinese for the same amount.
TEST_F(TaskConfigTest, TitlesShowProgressAndGoalThroughTheBigNumberFormatter) {
  const TaskInfo& gold = *Tasks().GetTaskInfosByID(15);
  SetLanguage(2);
  EXPECT_EQ(gold.GetName(1234567, gold.Value), "Accumulate gold coins 1.23Million/1.00Trillion");
  EXPECT_EQ(gold.GetName(0, gold.Value), "Accumulate gold coins 0/1.00Trillion");
  SetLanguage(0);
  EXPECT_EQ(gold.GetName(1234567, gold.Value), "积攒金币123.45万/1.00兆");
  SetLanguage(2);
  EXPECT_EQ(Tasks().GetTaskInfosByID(2)->GetName(2, 3), "Buy 2/3 miners");
  EXPECT_EQ(Tasks().GetTaskInfosByID(1)->GetName(0, 1),
            "Try to click on the blue slime monster to launch a slime monster raid")
      << "a title without placeholders";
  EXPECT_EQ(gold.GetDesc(), "Unlock function: Magic Book(Assistance code: bramlet42)");
  EXPECT_EQ(Tasks().GetTaskInfosByID(16)->GetTips(),
            "Tip: After starting the magic book, you will lose the current game progress and gain some mysterious "
            "power.");
  SetLanguage(1);
  EXPECT_EQ(Tasks().GetTaskInfosByID(5)->GetName(0, 1), "點擊查看：魔法商店 ");
}

TEST(FunType, MembersAndValuesRoundTripThroughTheNameTable) {
  const auto& members = engine::EnumMembers<FunType>();
  ASSERT_EQ(members.size(), 102u);
  for (std::size_t i = 0; i < members.size(); ++i) {
    // Values are dense from 0, so a member's index in the list is also its value.
    EXPECT_EQ(engine::EnumInt(members[i].value), static_cast<int>(i)) << members[i].name;
    EXPECT_EQ(engine::EnumFromName<FunType>(members[i].name), members[i].value);
    EXPECT_EQ(engine::EnumToName(*engine::EnumFromValue<FunType>(static_cast<int>(i))), members[i].name);
  }
  struct Case {
    const char* name;
    int value;
  };
  // The loop above would still pass if two members changed places, because it only compares
  // position with value. These fixed pairs tie names to numbers.
  const Case cases[] = {
      {"Empty", 0},           {"TopButtonBarView_ButtonCurrency", 1}, {"EmptyEnd", 17},
      {"GameDevilsEye", 18},  {"ButtonBarView_SettingsView", 21},     {"GameFestival10013", 45},
      {"GameFestival10041", 73}, {"GameNationalDay", 75},             {"GameOffLineView", 91},
      {"Rewards1", 92},       {"Rewards3", 93},                       {"TopButtonBarView_ButtonPaper", 95},
      {"ButtonBarLeftView_End", 100}, {"End", 101},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::EnumInt(*engine::EnumFromName<FunType>(c.name)), c.value) << c.name;
  // The festival members are consecutive and keep a constant distance from the game ID: 10013
  // gives 45 and 10041 gives 28 + 45 = 73.
  for (int id = 10013; id <= 10041; ++id) {
    const auto member = engine::EnumFromName<FunType>("GameFestival" + std::to_string(id));
    ASSERT_TRUE(member) << id;
    EXPECT_EQ(engine::EnumInt(*member), id - 10013 + 45);
  }
}

}  // namespace
