// A scripted session on "Main", played through the screen as a player's finger
// would: every tap goes to an object by its path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "ui/BuffsView.h"
#include "ui/BuildingsView.h"
#include "ui/MainScreenFixture.h"
#include "ui/SmallGameView.h"

namespace {

const std::string kMineRow = "BuildingsView/View/Vertical Scroll View/Viewport/Content/BuildingItem ";
const std::string kShopRow = "BuffsView/View/Vertical Scroll View/Viewport/Content/UpgradeItem ";
// The top bar's buttons and the pages they open, where those exist.
const char* const kTopButtons[] = {"Lift/ButtonDoubleSpeed", "Lift/ButtonCarnival", "Right/ButtonAnger",
                                   "Right/ButtonChest", "Right/ButtonCurrency"};
// The tabs of the panels the game has, in the bar's order.
const char* const kTabs[] = {"ButtonBuildings", "ButtonBuffs", "ButtonActivity"};

class IdleSessionTest : public MainScreenWithServerTest {
 protected:
  // Game seconds played, a frame at a time.
  void Play(int seconds) {
    const int until = user->m_CurrentTimer + seconds;
    while (user->m_CurrentTimer < until) runner.Step();
  }
  static std::vector<std::string> ErrorsLogged() {
    std::vector<std::string> errors;
    for (const std::string& line : engine::Application::State().log)
      if (line.rfind("error: ", 0) == 0) errors.push_back(line);
    return errors;
  }
  const BuildingData& Miners() const { return Save().BuildingDatas.at(1001); }
  static bool TapTab(const std::string& tab) { return Tap("ButtonBarView/View/" + tab); }
};

TEST_F(IdleSessionTest, TheIdleLoopPlaysThroughTheScreen) {
  SetGold(2000);
  Save().LastSavedTimer = user->GetTime();  // a new game, stamped as it starts
  UIControl* root = LoadMain();
  // The offline page of the load (the field opens it at every load): a new game
  // has been away for no time, so it is collected at once and play starts.
  root->GetSmallGameView()->ShowView(FunType::GameOffLineView);
  runner.RunUntil([this] { return user->IsStartGame(); }, 30);
  ASSERT_TRUE(user->IsStartGame());

  // Every panel and button there is, and back to the mines.
  for (const char* button : kTopButtons) {
    EXPECT_TRUE(Tap("TopButtonBarView/" + std::string(button))) << button;
    Tap("SmallGameView/ButtonBG");
  }
  const std::string panels[] = {"BuildingsView/View", "BuffsView/View", "ActivityView/View"};
  for (std::size_t tab = 0; tab < std::size(kTabs); ++tab) {
    EXPECT_TRUE(TapTab(kTabs[tab])) << kTabs[tab];
    EXPECT_TRUE(Shown(panels[tab])) << kTabs[tab];
  }
  EXPECT_TRUE(TapTab("ButtonBuffs"));
  EXPECT_TRUE(Tap("BuffsView/View/Button"));
  EXPECT_TRUE(Shown("FullView/ShowBuffsView"));
  EXPECT_TRUE(Tap("FullView/ShowBuffsView/ButtonX"));
  EXPECT_TRUE(TapTab("ButtonBuildings"));
  ASSERT_TRUE(Shown("BuildingsView/View"));

  // Ten miners: the price of ten levels from the first.
  Tap("BuildingsView/View/Button");
  ASSERT_EQ(Label("BuildingsView/View/Button/Text"), "10X");
  const double tenLevels = std::floor(GameConfig::Instance->GetBuildingsBuyCoin(1001, Miners().L, 10));
  const int level = Miners().L;
  EXPECT_TRUE(Tap(kMineRow + "0/ButtonBuy"));
  EXPECT_EQ(Miners().L, level + 10);
  EXPECT_DOUBLE_EQ(Gold(), 2000 - tenLevels);

  // The next unlock pass opens the first miner buff; the shop sells it at its row.
  Play(3);
  EXPECT_TRUE(TapTab("ButtonBuffs"));
  ASSERT_TRUE(Shown(kShopRow + "0"));
  const int buff = root->GetBuffsView()->GetContentItem(0)->ID;
  EXPECT_EQ(buff, 3001);
  const double beforeBuff = Gold();
  EXPECT_TRUE(Tap(kShopRow + "0/ButtonBuy"));
  EXPECT_EQ(Save().BuffDatas.at(3001).S, InfoState::B);
  EXPECT_DOUBLE_EQ(Gold(), beforeBuff - 100);
  EXPECT_TRUE(TapTab("ButtonBuildings"));

  // 300 game seconds of income: the miners pay their level's worth each second,
  // twice over with the buff, and no other mine is owned.
  runner.Frames(3);  // the production recalculation after the purchase
  const double perSecond = Miners().L * GameConfig::Instance->m_BuildingsConfig->GetBuildingInfosByID(1001)->ProduceCoin * 2;
  EXPECT_DOUBLE_EQ(Miners().CO, perSecond);
  const double start = Gold();
  Play(300);
  EXPECT_NEAR(Gold(), start + 300 * perSecond, 1e-6);
  EXPECT_EQ(Label(kMineRow + "0/TimeProduce"), ToolsManager::NumFormat(perSecond) + "/s");

  // The autosaves reached the server; nothing went wrong on the way.
  ASSERT_TRUE(RunFramesUntil([] { return RequestsDone(); }));
  EXPECT_GE(ServerSave().value("DataOrder", 0), 2);
  EXPECT_EQ(ErrorsLogged(), std::vector<std::string>{});
  EXPECT_EQ(StandingToasts(), std::vector<Toast>{});
}

}  // namespace
