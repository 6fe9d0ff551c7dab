// The novice task card of "Main": the task it gives, the progress that counts,
// the claims and what they reveal or pay, the replay of claimed tasks on every
// load, and the closing letter after the last claim.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Audio.h"
#include "platform/tween/Tween.h"
#include "smallgames/core/SmallGameManager.h"
#include "ui/FloatingView.h"
#include "ui/FullView.h"
#include "ui/MainScreenFixture.h"
#include "ui/NoviceGuideView.h"

namespace {

using engine::GameObject;

const std::string kCard = "NoviceGuideView/View";
const std::string kClaim = kCard + "/ButtonOpen";

class NoviceGuideViewTest : public MainScreenWithServerTest {
 protected:
  // Tasks 1 to claimed claimed, and the next one given with progress.
  void ClaimedUpTo(int claimed, double progress = 0) const {
    // The whole chain is replaced, so a later call in the same test can jump further ahead: the
    // devil's-eye test goes from ClaimedUpTo(11, 1) to ClaimedUpTo(13, 1).
    Save().TaskDatas.clear();
    // A claimed task is stored with its goal as its progress. ClaimedUpTo(11, 1) gives tasks 1 to
    // 11 in state U and task 12 in state N with progress 1.
    for (int id = 1; id <= claimed; ++id) Save().TaskDatas.insert_or_assign(id, TaskData{id, Row(id).Value, InfoState::U});
    // Past the last row Row() hands back the empty row, whose ID tests as false, and no further
    // task is given.
    if (Row(claimed + 1).ID) Save().TaskDatas.insert_or_assign(claimed + 1, TaskData{claimed + 1, progress, InfoState::N});
  }
  // An id without a row yields a shared empty row instead of null, so callers can read its fields
  // without a check.
  static const TaskInfo& Row(int id) {
    static const TaskInfo none;
    const TaskInfo* row = GameConfig::Instance->m_TaskConfig->GetTaskInfosByID(id);
    return row ? *row : none;
  }
  static NoviceGuideView& Card() { return *UIControl::Instance->GetNoviceGuideView(); }
  const TaskData& Task(int id) const { return Save().TaskDatas.at(id); }
  int CurrentTask() const { return Save().CheckTaskEnd() ? Save().CheckTaskEnd()->ID : 0; }
  // The button of feature type, as the bars registered it.
  GameObject* Feature(FunType type) const { return user->GetFunDic(type)->Go.get(); }
  bool FeatureShown(FunType type) const { return Feature(type)->activeSelf(); }
  // A feature button pulsing: its scale is on its way between half and full size.
  bool Pulsing(FunType type) const {
    // The upper bound lies below 1, so a button at rest at full size does not pass for a pulsing
    // one.
    const float scale = Feature(type)->transform().localScale.x;
    return scale > 0.5f && scale < 0.99f;
  }
  bool Claim() { return Tap(kClaim); }
  // Both conditions are needed: the claim's flag has to drop and the requests have to be finished
  // before a test reads what the answer changed.
  static bool Answered() { return RunFramesUntil([] { return !NoviceGuideView::IsClaiming() && RequestsDone(); }); }
};

TEST_F(NoviceGuideViewTest, AFreshSavesFirstMainGivesTaskOneWithItsButtonInactiveAndEveryFeatureHidden) {
  // The fixture's save comes with the tasks claimed, so the chain has to be emptied before the
  // load for task 1 to be given.
  Save().TaskDatas.clear();
  LoadMain();
  ASSERT_EQ(Save().TaskDatas.size(), 1u);
  EXPECT_EQ(Task(1).Value, 0);
  EXPECT_EQ(Task(1).State, InfoState::N);
  ASSERT_TRUE(Shown(kCard));
  EXPECT_EQ(Label(kCard + "/Name"), Row(1).GetName(0, 1));
  EXPECT_EQ(Label(kCard + "/Desc"), Row(1).GetDesc());
  EXPECT_EQ(SpriteOf(kCard + "/Icon"), Row(1).Icon->name());
  EXPECT_FALSE(Interactable(kClaim));
  EXPECT_EQ(SpriteOf(kClaim), "Inactive");
  for (int type = 1; type <= 16; ++type) {
    const FunInfo* info = user->GetFunDic(static_cast<FunType>(type));
    ASSERT_NE(info, nullptr) << type;
    EXPECT_FALSE(info->Active) << type;
    EXPECT_FALSE(info->Go->activeSelf()) << engine::EnumToName(info->Type);
  }
  Claim();
  EXPECT_EQ(Task(1).State, InfoState::N) << "a claim before the goal does nothing";

  // A slime rush completes the task; the claim reveals the mines' tab with 100 pulses of 1 s.
  Save().MonsterDatas.at(2001).M = user->m_SmallGameManager->MinMonsters->GetMaxValue(2001);
  user->m_SmallGameManager->MinMonsters->Opened(2001, 0);
  EXPECT_EQ(Task(1).Value, 1);
  EXPECT_TRUE(Interactable(kClaim));
  EXPECT_EQ(SpriteOf(kClaim), "Blue");
  // The comparison below is with the whole list of clips, so sounds from the load and the rush are
  // dropped first.
  engine::AudioLog::Clear();
  ASSERT_TRUE(Claim());
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::Missionaccomplished)});
  EXPECT_EQ(Task(1).State, InfoState::U);
  EXPECT_TRUE(user->GetFunDic(FunType::ButtonBarView_BuildingsView)->Active);
  EXPECT_TRUE(FeatureShown(FunType::ButtonBarView_BuildingsView));
  EXPECT_TRUE(Card().GetTaskInfosState(1));
  EXPECT_EQ(CurrentTask(), 2);
  EXPECT_EQ(Label(kCard + "/Name"), Row(2).GetName(0, 3));
  // 98.5 s falls inside the 99th pulse. The 2 s after it make 100.5 s, just past the hundredth, so
  // the scale has to rest at 1 again.
  runner.RunFor(98.5);
  EXPECT_TRUE(Pulsing(FunType::ButtonBarView_BuildingsView)) << "still pulsing in the 99th second";
  runner.RunFor(2);
  EXPECT_FLOAT_EQ(Feature(FunType::ButtonBarView_BuildingsView)->transform().localScale.x, 1);
}

TEST_F(NoviceGuideViewTest, ProgressCountsForTheCurrentTaskOfItsTypeAndTargetAndTheSurplusIsNotCarried) {
  ClaimedUpTo(1);
  SetGold(1e9);
  LoadMain();
  // This is the right type but the wrong mine, and the call after it is the wrong type. Task 2
  // asks for levels of mine 1001, so neither moves it.
  ASSERT_TRUE(user->BuyBuildingLevel(1002, 5));
  Card().UpdateTaskDatas(TaskType::BuffID, 3001, 1);
  EXPECT_EQ(Task(2).Value, 0) << "another mine, another type";
  // The goal is 3, and the progress is kept at 5 without being cut down to it.
  ASSERT_TRUE(user->BuyBuildingLevel(1001, 5));
  EXPECT_EQ(Task(2).Value, 5);
  EXPECT_TRUE(Interactable(kClaim));
  ASSERT_TRUE(Claim());
  EXPECT_EQ(Task(3).Value, 0) << "the two levels past the goal stay with task 2";
  EXPECT_FALSE(Interactable(kClaim));
  // A direct report of five more levels while task 3 is current: had task 2 still counted, it
  // would read 10.
  Card().UpdateTaskDatas(TaskType::BuildingNum, 1001, 5);
  EXPECT_EQ(Task(2).Value, 5) << "a claimed task counts no more";

  // Buying the novice miner completes task 3, which reveals the daily-bonus tab.
  Save().BuffDatas.at(3001).S = InfoState::U;
  // The purchase itself reports the progress; UpdateTaskDatas is not called here.
  ASSERT_TRUE(user->BuyBuff(3001, true));
  EXPECT_EQ(Task(3).Value, 1);
  ASSERT_TRUE(Claim());
  EXPECT_TRUE(user->GetFunDic(FunType::TopButtonBarView_ButtonDailyRewards)->Active);
  EXPECT_TRUE(FeatureShown(FunType::TopButtonBarView_ButtonDailyRewards));
  EXPECT_EQ(CurrentTask(), 4);
}

TEST_F(NoviceGuideViewTest, EveryGoldGainCountsForTheGoldTask) {
  ClaimedUpTo(14);
  LoadMain();
  // The two gains come with different first arguments, 99 and 1001, and still add up: 4e11 + 7e11
  // = 1.1e12 against a goal of 1e12.
  user->SBCoins(99, CoinType::GoldenCoin, 4e11);
  user->SBCoins(1001, CoinType::GoldenCoin, 7e11);
  EXPECT_DOUBLE_EQ(Task(15).Value, 11e11);
  EXPECT_TRUE(Interactable(kClaim));
  EXPECT_EQ(Label(kCard + "/Name"), Row(15).GetName(11e11, 1e12));
}

TEST_F(NoviceGuideViewTest, ALoadRevealsTheClaimedTasksFeaturesWithoutPulseOrPaymentAndTheFinishedChainHidesTheCard) {
  // 5 is a marker far from the present time, so the check near the end can see that the load
  // rewrote the timer.
  Save().SetGameData(GameDataType::GameDevilsEyeTimer, 5);
  const int bottles = user->UData.MagicBottle;
  LoadMain();  // every task claimed
  EXPECT_TRUE(RequestsDone()) << "no bottles asked for again";
  EXPECT_EQ(user->UData.MagicBottle, bottles);
  EXPECT_FALSE(Shown(kCard));
  EXPECT_EQ(Card().CheckTask(), 0);
  EXPECT_FALSE(Shown(kCard));
  // The research claim's test finds pulsing buttons 0.5 s after the claim, so a scale of 1 at the
  // same moment means that no pulse was started.
  runner.RunFor(0.5);
  for (int n = 1; n <= 16; ++n) {
    const auto type = static_cast<FunType>(n);
    SCOPED_TRACE(engine::EnumToName(type));
    EXPECT_TRUE(user->GetFunDic(type)->Active);
    EXPECT_TRUE(FeatureShown(type));
    EXPECT_FLOAT_EQ(Feature(type)->transform().localScale.x, 1) << "no pulse on a load";
  }
  EXPECT_TRUE(Shown("TopButtonBarView/Lift/ButtonPaper")) << "the notice board the bar hides comes back";
  // The devil's eye starts again from now, without an eye of its own.
  EXPECT_NEAR(Save().GetGameData(GameDataType::GameDevilsEyeTimer), user->GetTime(), 1);
  EXPECT_TRUE(UIControl::Instance->GetFloatingView()->m_DevilsEyeObjList.empty());
}

TEST_F(NoviceGuideViewTest, TheDevilsEyeClaimShowsOneEyeOf1260SecondsAndTheResearchClaimRevealsItsButtons) {
  // Task 12 is current with its goal reached, so the claim below is the devil's-eye one.
  ClaimedUpTo(11, 1);
  Save().SetGameData(GameDataType::GameDevilsEyeTimer, 5);
  LoadMain();
  ASSERT_TRUE(Claim());
  const auto& eyes = UIControl::Instance->GetFloatingView()->m_DevilsEyeObjList;
  ASSERT_EQ(eyes.size(), 1u);
  EXPECT_FLOAT_EQ(eyes.front().Timer, 1260);
  EXPECT_NEAR(Save().GetGameData(GameDataType::GameDevilsEyeTimer), user->GetTime(), 1);

  ClaimedUpTo(13, 1);
  // The save was changed under a loaded screen, so the card has to look up its current task again;
  // it is now task 14.
  Card().CheckTask();
  engine::GameObject* giftCode =
      UIControl::Instance->GetViewObject(ViewType::SettingsView)->FindChild("View/Scroll View/Viewport/Content/CDK");
  // Hidden by hand, so that the claim has to be what shows it afterwards.
  giftCode->SetActive(false);
  ASSERT_TRUE(Claim());
  EXPECT_TRUE(giftCode->activeSelf()) << "the settings panel's gift-code block";
  for (FunType pulsed : {FunType::ButtonBarView_ButtonActivity, FunType::TopButtonBarView_ButtonDoubleSpeed,
                         FunType::TopButtonBarView_ButtonOffline}) {
    SCOPED_TRACE(engine::EnumToName(pulsed));
    EXPECT_TRUE(user->GetFunDic(pulsed)->Active);
    EXPECT_TRUE(FeatureShown(pulsed));
  }
  for (FunType tab : {FunType::ButtonBarView_ButtonPhilanthropist, FunType::ButtonBarView_ButtonMatchOff}) {
    EXPECT_TRUE(user->GetFunDic(tab)->Active);
    EXPECT_TRUE(FeatureShown(tab)) << "a tab comes with its panel";
  }
  EXPECT_TRUE(FeatureShown(FunType::BaseBarView_MagicBook));
  runner.RunFor(0.5);
  EXPECT_TRUE(Pulsing(FunType::TopButtonBarView_ButtonDoubleSpeed));
  EXPECT_TRUE(Pulsing(FunType::ButtonBarView_ButtonPhilanthropist));
  EXPECT_FLOAT_EQ(Feature(FunType::BaseBarView_MagicBook)->transform().localScale.x, 1) << "shown without a pulse";
  EXPECT_EQ(CurrentTask(), 15);
}

TEST_F(NoviceGuideViewTest, ABottleTaskIsClaimedOnTheServersOKOnlyAndATapWhileItWaitsSendsNothing) {
  ClaimedUpTo(12, 1);
  LoadMain();
  // The server answers, but with something other than OK, so nothing is paid and the task stays in
  // state N.
  server->Faults().Set(gameserver::Endpoint::DelCurrency, {.ret = "busy"});
  ASSERT_TRUE(Claim());
  EXPECT_TRUE(NoviceGuideView::IsClaiming());
  EXPECT_EQ(Task(13).State, InfoState::N) << "nothing before the answer";
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Task(13).State, InfoState::N);
  EXPECT_EQ(CurrentTask(), 13);
  EXPECT_TRUE(Interactable(kClaim)) << "still claimable";
  EXPECT_EQ(user->UData.MagicBottle, 0);
  const std::vector<Toast> toasts = StandingToasts();
  ASSERT_FALSE(toasts.empty());
  EXPECT_EQ(toasts.back().text, GameConfig::Instance->m_TextConfig->GetText(TextType::WPText152));

  // The delay holds the first request open for 200 ms, so the two extra taps land while the claim
  // still waits. A second paid request would have brought the bottles to 4.
  server->Faults().Set(gameserver::Endpoint::DelCurrency, {.delayMs = 200});
  ASSERT_TRUE(Claim());
  Claim();
  Claim();
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Task(13).State, InfoState::U);
  EXPECT_EQ(user->UData.MagicBottle, 2) << "one request, two bottles";
  EXPECT_EQ(CurrentTask(), 14);
  EXPECT_FALSE(Interactable(kClaim));
}

TEST_F(NoviceGuideViewTest, TheLastClaimPaysFiveBottlesAndOpensTheClosingLetterWhoseButtonComesAfterThreeSeconds) {
  ClaimedUpTo(15, 1);
  LoadMain();
  FullView& layer = *UIControl::Instance->GetFullView();
  GameObject* letter = layer.GetFullViewDic(FullViewType::NoviceGuideEndView);
  ASSERT_TRUE(Claim());
  EXPECT_FALSE(letter->activeSelf()) << "the letter waits for the bottles";
  ASSERT_TRUE(RunFramesUntil([letter] { return letter->activeSelf(); }));
  EXPECT_EQ(user->UData.MagicBottle, 5);
  EXPECT_EQ(Task(16).State, InfoState::U);
  EXPECT_EQ(Save().TaskDatas.size(), 16u) << "no task after the last";
  EXPECT_FALSE(Shown(kCard));
  // The card is hidden and cannot be tapped, so the claim is called directly. No request may start
  // for a task already in state U.
  Card().CompleteTask();
  EXPECT_FALSE(NoviceGuideView::IsClaiming()) << "a claimed task is not claimed again";
  ASSERT_TRUE(letter->activeInHierarchy());
  GameObject* backdrop = layer.GetFullViewDic(FullViewType::WindowBg);
  EXPECT_TRUE(backdrop->activeSelf());
  EXPECT_FALSE(backdrop->GetComponent<engine::ui::Button>()->interactable()) << "the backdrop does not close it";
  const auto* typing = letter->GetComponent<engine::AudioSource>();
  ASSERT_NE(typing, nullptr);
  EXPECT_EQ(typing->clip()->path(), ClipPath(AudioClipType::Typingsoundeffect));
  EXPECT_FALSE(Shown("FullView/NoviceGuideEndView/View/Button"));
  // 2.9 s and then 0.2 s more enclose the 3 s mark: the button must be hidden before it and shown
  // after it, at 3.1 s.
  runner.RunFor(2.9);
  EXPECT_FALSE(Shown("FullView/NoviceGuideEndView/View/Button"));
  runner.RunFor(0.2);
  ASSERT_TRUE(Shown("FullView/NoviceGuideEndView/View/Button"));
  EXPECT_EQ(Label("FullView/NoviceGuideEndView/View/Desc"),
            GameConfig::Instance->m_TextConfig->GetText(TextType::Config201));
  EXPECT_EQ(Label("FullView/NoviceGuideEndView/View/Button/Text"),
            GameConfig::Instance->m_TextConfig->GetText(TextType::Text3));
  ASSERT_TRUE(Tap("FullView/NoviceGuideEndView/View/Button"));
  EXPECT_FALSE(letter->activeSelf());
  EXPECT_FALSE(backdrop->activeSelf());
  EXPECT_FALSE(typing->isPlaying()) << "the typing ends with the letter";
}

TEST_F(NoviceGuideViewTest, ATaskRecordWithoutARowHidesTheCard) {
  Save().TaskDatas.clear();
  // The record is unclaimed, so it would be the current task, but no row describes 99 and the card
  // has nothing to show.
  Save().TaskDatas.insert_or_assign(99, TaskData{99, 0, InfoState::N});
  LoadMain();
  EXPECT_FALSE(Shown(kCard));
  EXPECT_EQ(Card().CheckTask(), 0);
  // Neither a progress report nor a claim may touch the record or add a new one, since the row
  // that holds type, target and goal is missing.
  Card().UpdateTaskDatas(TaskType::MonsterInfo, 2001, 1);
  EXPECT_EQ(Task(99).Value, 0);
  Card().CompleteTask();
  EXPECT_EQ(Save().TaskDatas.size(), 1u);
}

}  // namespace
