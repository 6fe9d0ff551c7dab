/*
 * Covers the mine list of the main screen: which mines it shows, how many levels a tap buys and at
 * what price, and how a mine's quality is raised. Tests set levels and gold, call Load and then
 * choose an amount, because a row's label, price and enabled button depend on all of these. After
 * a direct change to the save they let a game second pass, call CheckItemList2 or tap before
 * reading the screen again. Quality is paid in bottles through requests, so its tests use the
 * fixture with a server and wait for the answers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/Slider.h"
#include "toolkit/ToolsManager.h"
#include "ui/BuildingItem.h"
#include "ui/BuildingsView.h"
#include "ui/MainScreenFixture.h"

namespace {

const std::string kList = "BuildingsView/View/Vertical Scroll View";
// Has to stay below kList: strings at namespace scope are initialised in the order in which a file
// declares them.
const std::string kRows = kList + "/Viewport/Content/BuildingItem ";

class BuildingsViewTest : public MainScreenTest {
 protected:
  void Load() { panel = LoadMain()->GetBuildingsView(); }
  int RowCount() const { return panel->scrollView->itemCount(); }
  static std::string Row(int index) { return kRows + std::to_string(index); }
  static BuildingItem* Item(int index) { return Object(Row(index))->GetComponent<BuildingItem>(); }
  // Taps the amount button until it reads label.
  void ChooseAmount(const std::string& label) {
    // The five amounts form a cycle, so five taps are enough from any start. The limit also ends
    // the loop for a label that does not exist, which the assertion then reports.
    for (int tap = 0; tap < 5 && Label("BuildingsView/View/Button/Text") != label; ++tap)
      Tap("BuildingsView/View/Button");
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_EQ(Label("BuildingsView/View/Button/Text"), label);
  }
  // Starts from the level currently in the save, so call it before a purchase changes that level.
  // The result is rounded down like the price on the row.
  double PriceOf(int mine, int levels) const {
    return std::floor(GameConfig::Instance->GetBuildingsBuyCoin(mine, Save().BuildingDatas.at(mine).L, levels));
  }

  BuildingsView* panel = nullptr;
};

TEST_F(BuildingsViewTest, TheListShowsTheUnbrokenRunOfOwnedMinesAndTheNextOne) {
  struct Case {
    std::vector<int> owned;
    int rows;
  };
  std::vector<int> all;
  for (int mine = 1001; mine <= 1020; ++mine) all.push_back(mine);
  // The count is the length of the owned run starting at 1001 plus one, but at least 2 and at most
  // 20. Five owned mines give 6; owning only 1002 gives a run of zero and still 2 rows; with all
  // 20 owned there is no next mine to add.
  const Case cases[] = {
      {{}, 2},
      {{1001}, 2},
      {{1001, 1002, 1003, 1004, 1005}, 6},
      {{1001, 1002, 1003, 1004, 1005, 1007}, 6},  // an owned mine after an unowned one does not widen it
      {{1002}, 2},
      {all, 20},
  };
  Load();
  for (const Case& c : cases) {
    // Clears every mine, so that the levels of the previous case do not carry over.
    for (int mine = 1001; mine <= 1020; ++mine) SetLevel(mine, 0);
    for (int mine : c.owned) SetLevel(mine, 3);
    panel->CheckItemList2();
    EXPECT_EQ(RowCount(), c.rows) << c.owned.size();
    if (c.rows > 5) continue;  // the list keeps five row objects
    EXPECT_TRUE(Shown(Row(c.rows - 1))) << c.rows;
    // With two rows, Row(2) is one of the five existing objects and must be hidden.
    EXPECT_FALSE(Shown(Row(c.rows))) << c.rows;
  }
}

TEST_F(BuildingsViewTest, MainOpensOnTheMinesPanelAtOneLevelAndTheButtonCyclesTheAmounts) {
  Load();
  EXPECT_TRUE(panel->m_View->activeSelf());
  EXPECT_EQ(Label("BuildingsView/View/Title/Text"), "矿山");
  std::vector<std::string> labels = {Label("BuildingsView/View/Button/Text")};
  std::vector<int> amounts = {panel->m_HotNum};
  // The fifth tap goes past the last amount and must arrive at the first again.
  for (int tap = 0; tap < 5; ++tap) {
    Tap("BuildingsView/View/Button");
    labels.push_back(Label("BuildingsView/View/Button/Text"));
    amounts.push_back(panel->m_HotNum);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"1X", "10X", "100X", "MAX", "AI", "1X"}));
  // MAX and AI share the field with the plain amounts, as the values 99999 and -1, so code that
  // reads m_HotNum must test for them before using it as a number of levels.
  EXPECT_EQ(amounts, (std::vector<int>{1, 10, 100, 99999, -1, 1}));
}

TEST_F(BuildingsViewTest, AiBuysUpToTheNextMilestone) {
  Load();
  ChooseAmount("AI");
  struct Case {
    int level, levels;
  };
  // The result is the distance to the next milestone: 24 + 1 = 25, 25 + 25 = 50, and both 2500 and
  // 3000 lead to 100000. Level 0 is special and buys a single level. The level is passed in, so
  // the save does not matter here.
  for (const Case& c : {Case{0, 1}, Case{24, 1}, Case{25, 25}, Case{2500, 97500}, Case{3000, 97000}})
    EXPECT_EQ(Item(0)->GetHotNumByNum(1001, c.level), c.levels) << c.level;
}

TEST_F(BuildingsViewTest, MaxWithLittleGoldOffersOneLevelAtItsPriceAndCannotBeTapped) {
  SetLevel(1001, 7);
  // Too little for even one level; the row must then offer 1X at its real price, not 0X.
  SetGold(1);
  Load();
  ChooseAmount("MAX");
  NextGameSecond();
  EXPECT_EQ(Label(Row(0) + "/ButtonBuy/Num"), "1X");
  EXPECT_EQ(Label(Row(0) + "/ButtonBuy/Coin"), ToolsManager::NumFormat(PriceOf(1001, 1)));
  EXPECT_FALSE(Interactable(Row(0) + "/ButtonBuy"));
  EXPECT_EQ(SpriteOf(Row(0) + "/ButtonBuy"), "Inactive");

  // With the gold for many levels the row shows how many, within a game second.
  SetGold(1e6);
  NextGameSecond();
  const int levels = GameConfig::Instance->m_BuildingsConfig->GetTargetLevel(1001);
  // With a target of one level the label would read 1X as before and the check below would prove
  // nothing.
  ASSERT_GT(levels, 1);
  EXPECT_EQ(Label(Row(0) + "/ButtonBuy/Num"), std::to_string(levels) + "X");
  EXPECT_TRUE(Interactable(Row(0) + "/ButtonBuy"));
  EXPECT_EQ(SpriteOf(Row(0) + "/ButtonBuy"), "Green");
}

TEST_F(BuildingsViewTest, ARowShowsItsMineAndTheGainOfTheChosenAmount) {
  SetLevel(1002, 30);
  Save().BuildingDatas.at(1002).CO = 600;
  Save().BuildingStatisticsDatas.at(1002).Q = 4;
  // Owning 1001 as well makes the run two mines long. The list then has three rows, and Row(2) is
  // a visible mine that is not owned.
  SetLevel(1001, 2);
  Load();
  ChooseAmount("10X");
  NextGameSecond();
  const BuildingInfo& mine = *GameConfig::Instance->m_BuildingsConfig->GetBuildingInfosByID(1002);
  EXPECT_EQ(Label(Row(1) + "/Name"), mine.GetName());
  EXPECT_EQ(SpriteOf(Row(1) + "/ItemIcon/Image"), std::string(mine.Icon->name()));
  EXPECT_EQ(Label(Row(1) + "/TimeProduce"), "600/s");
  EXPECT_EQ(Label(Row(1) + "/TimeProduceGain"), "200/s");  // 600 / 30 levels x 10
  EXPECT_EQ(Label(Row(1) + "/ItemIcon/Quality/Text"), "Lv.4");
  // Level 30 lies between the milestones 25 and 50. The bar measures from zero, not from 25: 30 /
  // 50 = 0.6.
  EXPECT_EQ(Label(Row(1) + "/Bar/Text"), "30/50");
  EXPECT_FLOAT_EQ(Object(Row(1) + "/Bar")->GetComponent<engine::ui::Slider>()->value(), 0.6f);
  EXPECT_EQ(Label(Row(1) + "/ButtonBuy/Num"), "10X");
  // The next mine, not owned, has no gain to show.
  EXPECT_FALSE(Shown(Row(2) + "/TimeProduceGain"));
}

TEST_F(BuildingsViewTest, TheMinersHaveNoQualityAndOtherMinesOpenTheQualityQuestion) {
  SetLevel(1001, 1);
  Load();
  EXPECT_FALSE(Shown(Row(0) + "/ItemIcon/Quality"));
  EXPECT_FALSE(Tap(Row(0) + "/ItemIcon"));
  EXPECT_FALSE(Dialog(TipsType::BuildingQuality)->activeSelf());

  EXPECT_TRUE(Shown(Row(1) + "/ItemIcon/Quality"));
  EXPECT_TRUE(Tap(Row(1) + "/ItemIcon"));
  ASSERT_TRUE(Dialog(TipsType::BuildingQuality)->activeSelf());
  EXPECT_EQ(TextOf(Dialog(TipsType::BuildingQuality, "Name")),
            GameConfig::Instance->m_BuildingsConfig->GetBuildingInfosByID(1002)->GetName());
  // Cancelling redraws the row and buys nothing.
  Save().BuildingStatisticsDatas.at(1002).Q = 2;
  // The quality was changed in the save while the dialog was open, so the label can show Lv.2 only
  // after the row is drawn again.
  EXPECT_TRUE(Tap("TipsView/BuildingQuality/ButtonCancel"));
  EXPECT_FALSE(Dialog(TipsType::BuildingQuality)->activeSelf());
  EXPECT_EQ(Label(Row(1) + "/ItemIcon/Quality/Text"), "Lv.2");
  EXPECT_EQ(Save().BuildingStatisticsDatas.at(1002).Q, 2);
}

class BuildingQualityTest : public MainScreenWithServerTest {
 protected:
  // Bottles the server pays the player, answered before the test goes on.
  void GiveBottles(int bottles) {
    bool answered = false;
    ASSERT_TRUE(user->RequestCurrency(bottles, [&](bool ok) { answered = ok; }));
    // The callback writes to a local variable by reference, so the helper has to wait for the
    // answer before it returns.
    ASSERT_TRUE(RunFramesUntil([&] { return answered; }));
  }
};

TEST_F(BuildingQualityTest, AConfirmedQualityQuestionBuysTheLevelAndTheRowShowsTheAnswer) {
  GiveBottles(5);
  LoadMain();
  EXPECT_EQ(Label(kRows + "1/ItemIcon/Quality/Text"), "Lv.0");
  ASSERT_TRUE(Tap(kRows + "1/ItemIcon"));
  ASSERT_TRUE(Tap("TipsView/BuildingQuality/ButtonPlay"));
  // The level and the bottles change with the server's answer, so nothing is read until no request
  // is open.
  ASSERT_TRUE(RunFramesUntil(RequestsDone));
  EXPECT_EQ(Save().BuildingStatisticsDatas.at(1002).Q, 1);
  EXPECT_EQ(user->UData.MagicBottle, 4) << "one bottle for the first level";
  EXPECT_EQ(Label(kRows + "1/ItemIcon/Quality/Text"), "Lv.1") << "redrawn from the answer";

  // The next level costs two; a refused spend (too few bottles) changes nothing.
  user->UData.MagicBottle = 1;
  ASSERT_TRUE(Tap(kRows + "1/ItemIcon"));
  ASSERT_TRUE(Tap("TipsView/BuildingQuality/ButtonPlay"));
  ASSERT_TRUE(RunFramesUntil(RequestsDone));
  EXPECT_EQ(Save().BuildingStatisticsDatas.at(1002).Q, 1);
}

TEST_F(BuildingsViewTest, ThePriceIsRoundedDownForTheLabelTheTestAndTheCharge) {
  SetLevel(1001, 13);
  const double exact = GameConfig::Instance->GetBuildingsBuyCoin(1001, 13, 1);
  // Level 13 serves the test only because its price has a fraction; without one, rounding down
  // could not be seen.
  ASSERT_NE(exact, std::floor(exact));
  SetGold(std::floor(exact) - 1);
  Load();
  EXPECT_EQ(Label(Row(0) + "/ButtonBuy/Coin"), ToolsManager::NumFormat(std::floor(exact)));
  EXPECT_FALSE(Interactable(Row(0) + "/ButtonBuy"));
  Tap(Row(0) + "/ButtonBuy");
  EXPECT_EQ(Save().BuildingDatas.at(1001).L, 13);

  // Exactly the rounded price, slightly less than the exact one. It has to be enough, and the
  // charge has to leave 0.
  SetGold(std::floor(exact));
  NextGameSecond();
  EXPECT_TRUE(Interactable(Row(0) + "/ButtonBuy"));
  EXPECT_TRUE(Tap(Row(0) + "/ButtonBuy"));
  EXPECT_EQ(Save().BuildingDatas.at(1001).L, 14);
  EXPECT_EQ(Gold(), 0);
  // Only the successful tap clicks; the earlier one on the disabled button is silent.
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::DefaultButton)});
}

TEST_F(BuildingsViewTest, ABuyRedrawsItsRowAndWidensTheList) {
  SetGold(1e6);
  Load();
  ASSERT_EQ(RowCount(), 2);
  ChooseAmount("10X");
  EXPECT_TRUE(Tap(Row(1) + "/ButtonBuy"));  // the second mine first: the run from the first is still empty
  EXPECT_EQ(RowCount(), 2);
  EXPECT_TRUE(Tap(Row(0) + "/ButtonBuy"));
  EXPECT_EQ(Save().BuildingDatas.at(1001).L, 10);
  EXPECT_EQ(Label(Row(0) + "/Bar/Text"), "10/25");
  // Both mines are owned now, so the run is two long and the third mine joins the list.
  EXPECT_EQ(RowCount(), 3);
}

TEST_F(BuildingsViewTest, RowsBindTheirButtonsWhileEnabledAndIgnoreIndexesBeyondTheMines) {
  Load();
  auto listeners = [] { return Object(Row(0) + "/ButtonBuy")->GetComponent<engine::ui::Button>()->onClick.listenerCount(); };
  EXPECT_EQ(listeners(), 1);
  BuildingItem* row = Item(0);
  // Taken while the panel is visible, so that the button can still be reached once the panel is
  // hidden.
  engine::GameObject* rowObject = &row->gameObject();
  panel->Show(false);
  EXPECT_EQ(rowObject->FindChild("ButtonBuy")->GetComponent<engine::ui::Button>()->onClick.listenerCount(), 0);
  panel->Show(true);
  // One listener again, not two: each binding on enable has to be undone on disable, or a tap
  // would buy twice.
  EXPECT_EQ(listeners(), 1);

  // The 20 mines have indexes 0 to 19, so 20 is the first one beyond them and the row must keep
  // its mine.
  row->onUpdateItem(20);
  EXPECT_EQ(row->dataIndex, 0);
  // An unbound row does nothing.
  BuildingItem unbound;
  unbound.ButtonBuyLevel();
  unbound.CallbackButtonItemIcon();
  EXPECT_FALSE(Dialog(TipsType::BuildingQuality)->activeSelf());
}

}  // namespace
