/*
 * Checks the main screen's top button bar by writing player state straight into the save and
 * reading back labels, slider values, fill sprites and whether buttons can be tapped. A change
 * reaches the bar in one of three ways: a direct Init or Draw call, the next game second, or a
 * fresh load of the scene; which one a test uses is part of what it checks. State that the load
 * itself reads has to be set before Load. A second fixture runs the bar against a local game
 * server and runs frames until the uploads have finished.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/ui/Slider.h"
#include "smallgames/core/SmallGameManager.h"
#include "ui/MainScreenFixture.h"
#include "ui/SmallGameView.h"
#include "ui/TopButtonBarView.h"

namespace {

using engine::GameObject;

const std::string kBar = "TopButtonBarView/";

class TopButtonBarViewTest : public MainScreenTest {
 protected:
  // Must run before bar is used, which is null until then. A second call loads the scene again and
  // replaces the pointer with the new scene's bar.
  void Load() { bar = LoadMain()->GetTopButtonBarView(); }
  static float BarValue(const std::string& path) { return Object(path)->GetComponent<engine::ui::Slider>()->value(); }
  // Returns the sprite of the slider's fill, whose colour marks the state: grey while charging,
  // red while running.
  static std::string Fill(const std::string& path) { return SpriteOf(path + "/Fill Area/Fill"); }
  void SetGameData(GameDataType type, double value) const { Save().SetGameData(type, value); }
  void SetToday(int day) const { user->UData.AccumulatedDays = day; }

  TopButtonBarView* bar = nullptr;
};

TEST_F(TopButtonBarViewTest, TheTenButtonsAreRegisteredNotYetRevealed) {
  Save().TaskDatas.clear();  // a new player, on the first task
  Load();
  const std::vector<FunType> expected = {
      FunType::TopButtonBarView_ButtonDoubleSpeed, FunType::TopButtonBarView_ButtonCarnival,
      FunType::TopButtonBarView_ButtonOffline,     FunType::TopButtonBarView_ButtonPaper,
      FunType::TopButtonBarView_ButtonAnger,       FunType::TopButtonBarView_ButtonAutoBattle,
      FunType::TopButtonBarView_ButtonChest,       FunType::TopButtonBarView_ButtonCurrency,
      FunType::TopButtonBarView_ButtonGoldSwitch,  FunType::TopButtonBarView_ButtonShiningVeil};
  std::vector<FunType> registered;
  // Registration is compared as a sequence, so the expected list has to follow the iteration order
  // of m_ButtonDic. The player's function table must point at the same button object, still marked
  // inactive.
  for (const auto& [type, button] : bar->m_ButtonDic) {
    registered.push_back(type);
    const FunInfo* info = user->GetFunDic(type);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Go.get(), button.get());
    EXPECT_FALSE(info->Active);
  }
  EXPECT_EQ(registered, expected);
  // Without their nodes the auto-battle and the two switch buttons stay hidden, and the
  // other buttons wait for their tasks.
  for (const char* hidden : {"Right/ButtonAutoBattle", "ButtonGoldSwitch", "ButtonShiningVeil", "Lift/ButtonPaper",
                             "Right/ButtonChest", "Lift/ButtonDoubleSpeed"})
    EXPECT_FALSE(Shown(kBar + hidden)) << hidden;
}

TEST_F(TopButtonBarViewTest, TheAdCountersAreResetOncePerLoginDay) {
  SetToday(5);
  // Guards the checks below: if the counter already started at 0, finding 0 after the load would
  // prove no reset. The stored day 0 differs from login day 5, so the load clears both counters
  // and stores 5.
  ASSERT_EQ(Save().AD_Carnival_Num, 1);  // a new save: counters 1, days 0
  Load();
  EXPECT_EQ(Save().ADDevilsEyeDay, 5);
  EXPECT_EQ(Save().ADCarnivalDay, 5);
  EXPECT_EQ(Save().AD_DevilsEye_Num, 0);
  EXPECT_EQ(Save().AD_Carnival_Num, 0);

  Save().AD_DevilsEye_Num = 3;
  Save().AD_Carnival_Num = 2;
  NextGameSecond();
  EXPECT_EQ(Save().AD_DevilsEye_Num, 3);
  // Changing the day does not touch the counters by itself; the next game second notices that 6
  // differs from the stored 5. The 4 written afterwards survives, because the stored day then
  // matches.
  SetToday(6);  // the day changes while the game runs
  EXPECT_EQ(Save().AD_Carnival_Num, 2);
  NextGameSecond();
  EXPECT_EQ(Save().AD_DevilsEye_Num, 0);
  EXPECT_EQ(Save().AD_Carnival_Num, 0);
  Save().AD_Carnival_Num = 4;
  NextGameSecond();
  EXPECT_EQ(Save().AD_Carnival_Num, 4);
  EXPECT_EQ(Save().ADCarnivalDay, 6);
}

TEST_F(TopButtonBarViewTest, TheTideLabelCountsInCyclesOfSixAndTheBarFollowsTheMeter) {
  Load();
  struct Case {
    double count;
    const char* label;
  };
  // The label is (n - 1) % 6 + 1 for the whole part n, so a full cycle reads 6/6 and not 0/6: 6
  // gives 6, 7 gives 1, 12 gives 6. For 13.5 the fraction is dropped, and 13 gives 1.
  for (const Case& c : {Case{1, "1/6"}, Case{5, "5/6"}, Case{6, "6/6"}, Case{7, "1/6"}, Case{12, "6/6"}, Case{13.5, "1/6"}}) {
    SetGameData(GameDataType::MinGameAngerNum, c.count);
    bar->InitButtonAnger();
    EXPECT_EQ(Label(kBar + "Right/ButtonAnger/Num"), c.label) << c.count;
  }
  MinGameAnger& anger = *user->m_SmallGameManager->MinAnger;
  // 120 of 300 fills 0.4 of the bar. Below the full charge the button can still be tapped.
  SetGameData(GameDataType::MinGameAngerValue, 120);
  bar->InitButtonAnger();
  EXPECT_FLOAT_EQ(BarValue(kBar + "Right/ButtonAnger/Bar"), 0.4f);
  EXPECT_EQ(Label(kBar + "Right/ButtonAnger/Bar/Text"), "120/300");
  EXPECT_EQ(Fill(kBar + "Right/ButtonAnger/Bar"), "FillGrey");
  EXPECT_TRUE(Interactable(kBar + "Right/ButtonAnger"));

  // The status takes precedence over the charge: the meter still holds 120, but the text, the red
  // fill and the disabled button follow the open tide.
  anger.m_Start = ActivityStatus::Open;
  bar->InitButtonAnger();
  EXPECT_EQ(Label(kBar + "Right/ButtonAnger/Bar/Text"), "怪潮中");
  EXPECT_EQ(Fill(kBar + "Right/ButtonAnger/Bar"), "FillRed");
  EXPECT_FALSE(Interactable(kBar + "Right/ButtonAnger"));

  // A full meter, reported by the meter itself.
  anger.m_Start = ActivityStatus::NotSatisfied;
  SetGameData(GameDataType::MinGameAngerValue, 297);
  // 297 + 3 reaches the full 300. No InitButtonAnger call follows, so AddAnger has to bring about
  // the redraw.
  anger.AddAnger(3);
  EXPECT_EQ(Label(kBar + "Right/ButtonAnger/Bar/Text"), "MAX");
  EXPECT_FLOAT_EQ(BarValue(kBar + "Right/ButtonAnger/Bar"), 1);
  EXPECT_TRUE(Interactable(kBar + "Right/ButtonAnger"));

  // A tap opens the tide page.
  EXPECT_TRUE(Tap(kBar + "Right/ButtonAnger"));
  EXPECT_TRUE(Shown("SmallGameView/GameAnger"));
}

TEST_F(TopButtonBarViewTest, TheCarnivalBarShowsTheChargeTheRunAndTheFullCharge) {
  // Both the label and the bar use the whole seconds: 120 / 300 is 0.4, while 120.7 / 300 would be
  // about 0.402 and fail the float comparison.
  SetGameData(GameDataType::MinGameCarnivalTimer, 120.7);
  Load();
  const std::string carnival = kBar + "Lift/ButtonCarnival";
  EXPECT_EQ(Label(carnival + "/Bar/Text"), "<b>120/300</b>");
  EXPECT_FLOAT_EQ(BarValue(carnival + "/Bar"), 0.4f);
  EXPECT_EQ(Fill(carnival + "/Bar"), "FillGrey");
  EXPECT_TRUE(Interactable(carnival));

  // While it runs the bar empties from its whole length and the button cannot be tapped.
  bar->DrawCarnival({ActivityStatus::Open, 0, 300, 15, 20});
  EXPECT_EQ(Label(carnival + "/Bar/Text"), "<b>15/20</b>");
  EXPECT_FLOAT_EQ(BarValue(carnival + "/Bar"), 0.75f);
  EXPECT_EQ(Fill(carnival + "/Bar"), "FillRed");
  EXPECT_FALSE(Interactable(carnival));
  bar->DrawCarnival({ActivityStatus::Open, 0, 300, 25, 25});
  EXPECT_EQ(Label(carnival + "/Bar/Text"), "<b>25/25</b>");

  // The next game second draws from the saved timer again and replaces the run drawn by hand
  // above. A full charge reads MAX, without the bold tags, and the button is enabled again.
  SetGameData(GameDataType::MinGameCarnivalTimer, 300);
  NextGameSecond();
  EXPECT_EQ(Label(carnival + "/Bar/Text"), "MAX");
  EXPECT_FLOAT_EQ(BarValue(carnival + "/Bar"), 1);
  EXPECT_TRUE(Interactable(carnival));
}

TEST_F(TopButtonBarViewTest, CountdownsShowWhileTheServerTimeIsBelowTheirEnd) {
  // The end lies 65 seconds ahead of the server time, which reads 01:05. The gold switch's end,
  // 90000, has already passed, so its button shows without a countdown.
  user->m_Timestamp.SetTime(100000);
  Save().DoubleSpeedTimer = 100065;
  Save().GoldSwitchTimer = 90000;
  // Bought before the load so that the gold switch button is visible; otherwise its hidden
  // countdown would prove nothing.
  BuyNode(7087);
  Load();
  EXPECT_TRUE(Shown(kBar + "Lift/ButtonDoubleSpeed/Text"));
  EXPECT_EQ(Label(kBar + "Lift/ButtonDoubleSpeed/Text"), "<b>01:05</b>");
  EXPECT_TRUE(Shown(kBar + "ButtonGoldSwitch"));
  NextGameSecond();
  EXPECT_FALSE(Shown(kBar + "ButtonGoldSwitch/Text"));
  // An end equal to the current time is no longer ahead, so the next second hides the label.
  Save().DoubleSpeedTimer = user->GetTime();
  NextGameSecond();
  EXPECT_FALSE(Shown(kBar + "Lift/ButtonDoubleSpeed/Text"));
}

TEST_F(TopButtonBarViewTest, AChallengeHidesBothGroupsAndTheSwitchesWhichComeBackByTheirNodes) {
  Load();
  // Hidden by hand to tell two behaviours apart: coming back from the challenge must switch on the
  // group, not the individual buttons in it.
  Object(kBar + "Right/ButtonChest")->SetActive(false);  // not revealed yet
  UIControl::Instance->StartMatch(false);
  for (const char* path : {"Lift", "Right", "ButtonGoldSwitch", "ButtonShiningVeil"}) EXPECT_FALSE(Shown(kBar + path));

  // The nodes are bought while the bar is hidden, so StartMatch(true) has to look them up when it
  // restores the switches.
  BuyNode(7087);
  BuyNode(7098);
  UIControl::Instance->StartMatch(true);
  EXPECT_TRUE(Shown(kBar + "Lift/ButtonCarnival"));
  EXPECT_FALSE(Shown(kBar + "Right/ButtonChest"));  // the buttons inside keep their own visibility
  EXPECT_TRUE(Shown(kBar + "ButtonGoldSwitch"));
  EXPECT_TRUE(Shown(kBar + "ButtonShiningVeil"));
  EXPECT_TRUE(Tap(kBar + "ButtonGoldSwitch"));
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::DefaultButton)});
}

TEST_F(TopButtonBarViewTest, TheAutoBattleBarComesWithItsNodeAtTheLoadOfMain) {
  Load();
  // Buying the node after the load is not enough: a game second passes and the button stays hidden
  // until the scene is loaded again.
  BuyNode(7033);
  NextGameSecond();
  EXPECT_FALSE(Shown(kBar + "Right/ButtonAutoBattle"));

  SetGameData(GameDataType::GameAutoBattleSecondTime, 12.5);
  Load();
  const std::string autoBattle = kBar + "Right/ButtonAutoBattle";
  NextGameSecond();
  ASSERT_TRUE(Shown(autoBattle));
  const int limit = user->m_SmallGameManager->MinAutoBattle->m_TimeLimit;
  // Unlike the carnival label, this one keeps the fraction of the saved seconds. The limit is read
  // from the small game, so the test follows a change to it.
  EXPECT_EQ(Label(autoBattle + "/Bar/Text"), "12.5/" + std::to_string(limit));
  EXPECT_FLOAT_EQ(BarValue(autoBattle + "/Bar"), static_cast<float>(12.5 / limit));
  EXPECT_EQ(Fill(autoBattle + "/Bar"), "FillYellow");
  SetGameData(GameDataType::GameAutoBattleSecondTime, limit);
  NextGameSecond();
  EXPECT_EQ(Label(autoBattle + "/Bar/Text"), "MAX");
  EXPECT_TRUE(Tap(autoBattle));
  EXPECT_TRUE(Shown("SmallGameView/GameAutoBattle"));
}

TEST_F(TopButtonBarViewTest, TheStockTheBalanceAndTheNoticeDot) {
  // The chest label is the total over the chest kinds: 3 + 4 gives 7.
  Save().ChestDatas.at(1).Num = 3;
  Save().ChestDatas.at(2).Num = 4;
  user->UData.MagicBottle = 12;
  SetToday(9);
  // The red dot depends on the stored day differing from today: 8 against 9 shows it, 9 against 9
  // hides it, and day 10 brings it back.
  Save().ExclusiveCountDay = 8;
  Load();
  EXPECT_EQ(Label(kBar + "Right/ButtonChest/Num"), "<b>7</b>");
  EXPECT_EQ(Label(kBar + "Right/ButtonCurrency/Num"), "<b>12</b>");
  GameObject* paper = bar->Button(FunType::TopButtonBarView_ButtonPaper);
  EXPECT_TRUE(paper->FindChild("RedDot")->activeSelf());
  Save().ExclusiveCountDay = 9;  // the notice link opened today
  bar->InitButtonPaper();
  EXPECT_FALSE(paper->FindChild("RedDot")->activeSelf());
  SetToday(10);
  bar->InitButtonPaper();
  EXPECT_TRUE(paper->FindChild("RedDot")->activeSelf());

  Save().ChestDatas.at(2).Num = 5;
  // The arguments are zero, yet the label goes from 7 to 8, so it is recounted from the save (3 +
  // 5) and not adjusted by what is passed.
  bar->ChangeChestImageText(0, 0);
  EXPECT_EQ(Label(kBar + "Right/ButtonChest/Num"), "<b>8</b>");
  // The chest button opens the chest page.
  EXPECT_TRUE(Tap(kBar + "Right/ButtonChest"));
  GameObject* chests = UIControl::Instance->GetSmallGameView()->GetSmallGameViewDic(FunType::GameChest);
  ASSERT_NE(chests, nullptr);
  EXPECT_TRUE(chests->activeInHierarchy());
}

// The bar against the local game server, for its uploads.
class TopButtonBarUploadTest : public MainScreenWithServerTest {
 protected:
  void Load() { bar = LoadMain()->GetTopButtonBarView(); }
  TopButtonBarView* bar = nullptr;
};

TEST_F(TopButtonBarUploadTest, ABalanceChangePulsesTheLabelShowsTheChangeAndUploadsTheSave) {
  Load();
  user->UData.MagicBottle = 12;
  const int order = Save().DataOrder;
  // The balance has to be set first: the call shows -5 beside the balance but does not subtract
  // it, so the label reads 12 and not 7.
  bar->ChangeMagicBottle(-5);
  GameObject* label = Object(kBar + "Right/ButtonCurrency/Num");
  EXPECT_EQ(TextOf(label), "<b>12<color=#FF000D> -5</color></b>");
  EXPECT_EQ(label->transform().localScale.x, 0);
  // The order number rises within the call itself, before the server has answered. The server's
  // copy is compared after the requests are done; -1 stands in if the key is absent, which cannot
  // match.
  EXPECT_EQ(Save().DataOrder, order + 1);
  ASSERT_TRUE(RunFramesUntil([] { return RequestsDone(); }));
  EXPECT_EQ(ServerSave().value("DataOrder", -1), order + 1);

  runner.Frames(16);  // 1.6 s: the pulse is over
  EXPECT_EQ(TextOf(label), "<b>12</b>");
  EXPECT_FLOAT_EQ(label->transform().localScale.x, 1);
}

TEST_F(TopButtonBarUploadTest, TwoChangesPulseEachOnTheirOwnAndTheLastLeavesThePlainBalance) {
  Load();
  GameObject* label = Object(kBar + "Right/ButtonCurrency/Num");
  user->UData.MagicBottle = 15;
  bar->ChangeMagicBottle(3);
  EXPECT_EQ(TextOf(label), "<b>15<color=#45FF00> +3</color></b>");
  // At 0.1 s per frame the second pulse starts 0.5 s after the first. Twelve frames later the
  // first is at 1.7 s and over, the second at 1.2 s and still scaling; six more frames end that
  // one too.
  runner.Frames(5);
  user->UData.MagicBottle = 17;
  bar->ChangeMagicBottle(2);
  EXPECT_EQ(TextOf(label), "<b>17<color=#45FF00> +2</color></b>");
  runner.Frames(12);  // the first pulse ends and writes the plain balance; the second goes on
  // The first pulse writes the balance as it is when it ends, 17, not the 15 it started with.
  EXPECT_EQ(TextOf(label), "<b>17</b>");
  EXPECT_LT(label->transform().localScale.x, 1.2f);
  EXPECT_GT(label->transform().localScale.x, 1.0f);
  runner.Frames(6);
  EXPECT_EQ(TextOf(label), "<b>17</b>");
  EXPECT_FLOAT_EQ(label->transform().localScale.x, 1);
}

TEST_F(TopButtonBarUploadTest, TheExitAsksFirstThenUploadsAndQuitsOnceTheSaveArrived) {
  Load();
  EXPECT_TRUE(Tap(kBar + "Lift/ButtonOffline"));
  ASSERT_TRUE(Dialog(TipsType::Confirm2)->activeSelf());
  EXPECT_EQ(TextOf(Dialog(TipsType::Confirm2, "Title")), "请确认是否需要退出游戏离线挂机？");
  // Read while the question is open, so the check after Cancel shows that declining prepares no
  // upload.
  const int order = Save().DataOrder;
  Tap("TipsView/Confirm2/ButtonCancel");
  EXPECT_EQ(Save().DataOrder, order);

  Tap(kBar + "Lift/ButtonOffline");
  Tap("TipsView/Confirm2/ButtonConfirm");
  EXPECT_EQ(Save().DataOrder, order + 1);
  // Confirming raises the order number at once, but quitting has to wait for the upload; otherwise
  // the game could close before the server holds the save.
  EXPECT_FALSE(engine::Application::State().quitRequested);
  ASSERT_TRUE(RunFramesUntil([] { return engine::Application::State().quitRequested; }));
  EXPECT_EQ(ServerSave().value("DataOrder", -1), order + 1);
}

}  // namespace
