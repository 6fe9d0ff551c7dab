// The timed production boosts: the end second, the lengths and the doubled
// purchase, extending, the gold switch's and the shining veil's factors, the candy
// bar's once per cycle and its double tap, the pages and their buttons against the
// local server, the seasons an opening rolls, the top bar's way in, and a boost
// that ends after a restart.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "config/InheritsConfig.h"
#include "core/world/GameControl.h"
#include "platform/engine/Random.h"
#include "platform/feedback/Countdown.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "smallgames/SmallGamesFixture.h"
#include "smallgames/features/GameCandyBarView.h"
#include "smallgames/features/GameGoldSwitchView.h"
#include "smallgames/features/GameShiningVeilView.h"
#include "toolkit/ToolsManager.h"
#include "ui/ActivityView.h"

namespace {

using engine::Random;

// The boosts keep just their end second in the save, so the cases write that number to start, end
// or shorten one. Opening a boost also schedules a recalculation at its end, which is why this
// class adds its own clean-up.
class TimedBoostsTest : public SmallGamesTest {
 protected:
  // The field's kills stop, and the recalculations the boosts scheduled at their
  // ends run, before the requests still in flight are awaited.
  void TearDown() override {
    if (GameControl::Instance) GameControl::Instance->gameObject().SetActive(false);
    // One long step carries the clock past the scheduled ends; the longest boost opened here lasts
    // 3600 seconds. It has to come before the base class's part, which waits for open requests and
    // then stops the server.
    runner.Step(8000);
    SmallGamesTest::TearDown();
  }
  GameGoldSwitch& Switch() { return *Games().GoldSwitch; }
  GameShiningVeil& Veil() { return *Games().ShiningVeil; }
  GameCandyBar& CandyBar() { return *Games().CandyBar; }
  int Now() { return user->GetTime(); }
  static std::string Filled(TextType type, const std::string& value) {
    return GameConfig::Instance->m_TextConfig->GetText(type, value);
  }
  static bool Usable(engine::GameObject* button) { return button->GetComponent<engine::ui::Button>()->interactable(); }
  // Frames until the request in flight was answered.
  bool AnsweredWhen(const std::function<bool()>& condition) { return RunFramesUntil(condition); }
  int Bottles() { return user->UData.MagicBottle; }
  // Counted at the server over the whole test, so giving bottles counts too. Cases that measure a
  // tap take the difference from an earlier reading.
  int BottleRequests() { return server->Faults().Requests(gameserver::Endpoint::DelCurrency); }
};

TEST_F(TimedBoostsTest, ABoostRunsUntilItsEndSecondAndANewOneCountsFromNow) {
  // One second before the end the boost still runs; on the end second itself it is over.
  Save().GoldSwitchTimer = Now() + 1;
  EXPECT_TRUE(Switch().IsOpen());
  EXPECT_DOUBLE_EQ(Switch().GetPro(), 1.5);
  Save().GoldSwitchTimer = Now();
  EXPECT_FALSE(Switch().IsOpen()) << "the end second counts as ended";
  EXPECT_DOUBLE_EQ(Switch().GetPro(), 1);
  // The argument is the change in bottles, so it is negative: -2 buys 600 seconds.
  Switch().Opend(-2);
  EXPECT_EQ(Save().GoldSwitchTimer, Now() + 600);
  // Paid again while it runs (two answers in flight): from the first one's end.
  Switch().Opend(-2);
  EXPECT_EQ(Save().GoldSwitchTimer, Now() + 1200);

  // An end that has passed is not extended. The new one counts from now, 600 seconds ahead, and
  // not from the old end, which would leave only 550.
  Save().ShiningVeilTimer = Now() - 50;
  Veil().Opened(-2);
  EXPECT_EQ(Save().ShiningVeilTimer, Now() + 600);
}

TEST_F(TimedBoostsTest, TheNodesLengthenTheBoostAndFourBottlesDoubleTheLengthNotTheFactor) {
  struct Case {
    std::vector<int> nodes;
    int change;
    int seconds;
  };
  // The base is 600 seconds. Node 7152 adds 600, node 7216 another 600 but only together with
  // 7152, and four bottles double the sum: with both nodes (600 + 600 + 600) * 2 = 3600.
  const Case cases[] = {
      {{}, -2, 600},      {{}, -4, 1200},           {{7152}, -2, 1200},
      {{7152}, -4, 2400}, {{7152, 7216}, -2, 1800}, {{7152, 7216}, -4, 3600},
      {{7216}, -2, 600},
  };
  for (const Case& c : cases) {
    // The cases share one save, so the nodes of the case before are taken back first.
    for (int node : {7152, 7216}) Save().InheritDatas.Get(node)->S = InfoState::N;
    for (int node : c.nodes) BuyNode(node);
    // With the timer at 0 the new end counts from now; otherwise the length of the case before
    // would be added.
    Save().GoldSwitchTimer = 0;
    Switch().Opend(c.change);
    EXPECT_EQ(Save().GoldSwitchTimer - Now(), c.seconds) << c.nodes.size() << " nodes, " << c.change;
    EXPECT_DOUBLE_EQ(Switch().GetPro(), 1.5);
  }
  // The veil's own nodes.
  BuyNode(7153);
  BuyNode(7217);
  Save().ShiningVeilTimer = 0;
  Veil().Opened(-4);
  EXPECT_EQ(Save().ShiningVeilTimer - Now(), 3600);
  // A damaged save's end at the top of the int range stays there.
  Save().ShiningVeilTimer = std::numeric_limits<int>::max();
  Veil().Opened(-2);
  EXPECT_EQ(Save().ShiningVeilTimer, std::numeric_limits<int>::max());
  user->StopAllCoroutines();  // its recalculation is due at the end of time
}

// The nodes and upgrades give three factors of 1.08 in the effect value (about 1.26) and six in
// the final factor (about 1.587), so the switch reaches 1.5 * 1.587, about 2.38. Without node 7091
// it stays at 1.5 whatever else is owned.
TEST_F(TimedBoostsTest, TheGoldSwitchCountsItsUpgradesOnlyWithNode7091) {
  Save().GoldSwitchTimer = Now() + 600;
  for (int node : {7085, 7086, 7092}) BuyNode(node);
  for (int buff : {6001, 6002, 6003}) BuyBuff(buff);
  // The helpers only write states to the save; the effect value follows after this recalculation.
  user->Calc();
  EXPECT_DOUBLE_EQ(user->GetEffectDataValue(EffectType::GoldenSwitchPro), std::pow(1.08, 3));
  EXPECT_DOUBLE_EQ(Switch().GetPro(), 1.5) << "without node 7091 nothing else counts";
  EXPECT_FALSE(Switch().CheckInherit());
  BuyNode(7091);
  // Compared with a tolerance because the order of the multiplications can change the last digits.
  EXPECT_NEAR(Switch().GetPro(), 1.5 * std::pow(1.08, 6), 1e-12);
  EXPECT_NEAR(Switch().GetShowPro(), 1.5 * std::pow(1.08, 6), 1e-12);
  Save().GoldSwitchTimer = 0;
  EXPECT_DOUBLE_EQ(Switch().GetPro(), 1);
  EXPECT_NEAR(Switch().GetShowPro(), 1.5 * std::pow(1.08, 6), 1e-12) << "the page shows it while off";
}

TEST_F(TimedBoostsTest, TheVeilsFactorFollowsItsNodesFromTheNextStartUp) {
  Veil().Start();
  EXPECT_DOUBLE_EQ(Veil().GetShowPro(), 1.5);
  BuyNode(7100);
  EXPECT_DOUBLE_EQ(Veil().GetShowPro(), 1.5) << "a node bought in a run counts after the next start-up";
  Veil().Start();
  EXPECT_DOUBLE_EQ(Veil().GetShowPro(), 1.6);
  BuyNode(7101);
  Veil().Start();
  EXPECT_DOUBLE_EQ(Veil().GetShowPro(), 1.65);
  for (int node : {7102, 7103, 7099}) BuyNode(node);
  Veil().Start();
  EXPECT_DOUBLE_EQ(Veil().GetShowPro(), 1.8);
  EXPECT_DOUBLE_EQ(Veil().GetPro(), 1);
  Save().ShiningVeilTimer = Now() + 10;
  EXPECT_DOUBLE_EQ(Veil().GetPro(), 1.8);
  EXPECT_DOUBLE_EQ(user->GetShiningVeilPro(), 1.8);
}

// One saved number gives three states: 0 means not used in this cycle, an end ahead means running,
// and an end reached means used up. The ascension must therefore bring it back to the unused
// state, or the bar could not be sold again.
TEST_F(TimedBoostsTest, TheCandyBarRunsAnHourOncePerMagicBookCycle) {
  EXPECT_EQ(CandyBar().IsOpen(), ActivityStatus::NotSatisfied);
  EXPECT_EQ(CandyBar().GetPro(), 1);
  Save().CandyBarStartTimer = Now() + 3600;
  EXPECT_EQ(CandyBar().IsOpen(), ActivityStatus::Open);
  EXPECT_EQ(CandyBar().GetPro(), 3);
  EXPECT_EQ(user->GetCandyBarPro(), 3);
  EXPECT_EQ(CandyBar().GetRemainingTimer(), 3600);
  Save().CandyBarStartTimer = Now();
  EXPECT_EQ(CandyBar().IsOpen(), ActivityStatus::Satisfy);
  EXPECT_EQ(CandyBar().GetPro(), 1);
  // Enough for a purchase, so a lack of bottles cannot be the reason that nothing is bought.
  GiveBottles(2);
  CandyBar().Opened();
  EXPECT_EQ(BottleRequests(), 1) << "only the bottles given: nothing asked while used in this cycle";
  startup::RegisterGameScenes();  // the ascension reloads "Main"
  GameConfig::Instance->m_InheritsConfig->StartInherit();
  EXPECT_EQ(CandyBar().IsOpen(), ActivityStatus::NotSatisfied) << "a new cycle sells it again";
}

// The gold switch rolls for seasons 10013 and 10031, the veil for 10014 and 10041. In one season
// of each pair the dropped buff ends as U, in the other as B.
TEST_F(TimedBoostsTest, EachOpeningRollsItsTwoSeasons) {
  user->SBCoins(99, CoinType::GoldenCoin, 1e6);  // the dropping seasons buy their drop for 1
  struct Case {
    int season;
    int firstBuff;
    bool veil;
    InfoState dropped;
  };
  const Case cases[] = {
      {10013, 70554, false, InfoState::U},
      {10031, 70798, false, InfoState::B},
      {10014, 70570, true, InfoState::U},
      {10041, GameFestival10041::kRow.list.first, true, InfoState::B},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.season);
    // The current season in the save decides which roll applies to the opening.
    Save().SetGameData(GameDataType::GameSeason, c.season);
    Random::ScriptInts({0, 0});  // the roll succeeds, the first locked buff
    if (c.veil)
      Veil().Opened(-2);
    else
      Switch().Opend(-2);
    // Drops what is left of the script, so that later draws do not use it up by accident.
    Random::ClearScript();
    EXPECT_EQ(Save().BuffDatas.at(c.firstBuff).S, c.dropped);
  }
  // The other boost's seasons do not roll.
  Save().SetGameData(GameDataType::GameSeason, 10014);
  // The loop has already dropped this buff, so it is locked again before the check that it stays
  // locked.
  Save().BuffDatas.at(70570).S = InfoState::N;
  Random::ScriptInts({0, 0});
  Switch().Opend(-2);
  Random::ClearScript();
  EXPECT_EQ(Save().BuffDatas.at(70570).S, InfoState::N);
}

// These cases work on the pages of a loaded "Main" and pay through the local server. A tap only
// sends the request; the boost starts when the answer has come back, so the cases wait for the
// save to change before they check it.
class BoostPagesTest : public TimedBoostsTest {
 protected:
  engine::GameObject* OpenPage(FunType type) {
    // The start-ups run before the load, so the factors and lengths they work out are ready when
    // the page is drawn.
    Games().Init();
    LoadMain();
    return Open(type);
  }
  // Two game seconds, as far as the buttons' debounce is concerned, without a
  // frame: the requests in flight stay unanswered.
  void LetDebounceGo() {
    user->m_ClickDelayManager.Update();
    user->m_ClickDelayManager.Update();
    user->m_ClickDelayManager.Update();
  }
};

TEST_F(BoostPagesTest, TheGoldSwitchPageShowsOneOfItsLayoutsAndPaysOnTheServersAnswer) {
  engine::GameObject* page = OpenPage(FunType::GameGoldSwitch);
  ASSERT_NE(page, nullptr);
  engine::GameObject* view1 = page->FindChild("View1");
  engine::GameObject* view2 = page->FindChild("View2");
  EXPECT_TRUE(view1->activeSelf());
  EXPECT_FALSE(view2->activeSelf());
  EXPECT_EQ(TextAt(view1, "Title/Text"), Switch().Info->GetName());
  EXPECT_EQ(TextAt(view1, "Text2"), Text(TextType::WPText27));
  EXPECT_EQ(TextAt(view1, "FunctionText/Desc"), Filled(TextType::Config8, "1.50"));
  EXPECT_EQ(TextAt(view1, "FunctionText2/Title/Text"), Text(TextType::MoFaDaPei));
  EXPECT_FALSE(view1->FindChild("FunctionText/Title/StateStart")->activeSelf());
  EXPECT_TRUE(view1->FindChild("FunctionText/Title/StateNot")->activeSelf()) << "the factor shown with the idle badge";
  EXPECT_FALSE(Usable(view1->FindChild("ButtonPlay"))) << "no bottles";

  // Enough for two payments of two bottles; one payment must leave two.
  GiveBottles(4);
  // The page redraws on this event, which is what makes the button usable after the bottles came
  // in.
  TriggerGameEvent(TSEvent::GoldenCoinChange);
  ASSERT_TRUE(Usable(view1->FindChild("ButtonPlay")));
  ASSERT_TRUE(engine::ui::Input::Click(view1->FindChild("ButtonPlay")));
  EXPECT_EQ(Save().GoldSwitchTimer, 0) << "nothing before the server's answer";
  ASSERT_TRUE(AnsweredWhen([&] { return Save().GoldSwitchTimer > 0; }));
  EXPECT_EQ(Bottles(), 2);
  // The clock may move on by a second between the answer and this check.
  EXPECT_NEAR(Save().GoldSwitchTimer, Now() + 600, 1);
  TriggerGameEvent(TSEvent::GoldenCoinChange);
  EXPECT_TRUE(view1->FindChild("FunctionText/Title/StateStart")->activeSelf());
  runner.Frames(30);
  EXPECT_TRUE(view1->FindChild("Timer")->activeSelf());
  const std::string shown = TextAt(view1, "Timer/Text");
  const int left = Switch().GetRemainingTimer();
  EXPECT_TRUE(shown == Filled(TextType::Config94, ToolsManager::SecondToHour2(left)) ||
              shown == Filled(TextType::Config94, ToolsManager::SecondToHour2(left + 1)))
      << shown << ": refreshed once per game second";
  EXPECT_DOUBLE_EQ(user->GetGoldSwitchPro(), 1.5);

  // While it runs a tap pays nothing.
  LetDebounceGo();
  const int requests = BottleRequests();
  ASSERT_TRUE(engine::ui::Input::Click(view1->FindChild("ButtonPlay")));
  EXPECT_EQ(LastToast(), Error(TextType::WPText15));
  EXPECT_EQ(BottleRequests(), requests);

  // With node 7091 the second layout, and with 7330 the double-time button.
  Save().GoldSwitchTimer = 0;
  BuyNode(7091);
  // BuyNode() only writes the save. The page chooses its layout again when it gets this event.
  TriggerGameEvent(TSEvent::BuffsStateBuy);
  EXPECT_FALSE(view1->activeSelf());
  EXPECT_TRUE(view2->activeSelf());
  EXPECT_FALSE(view2->FindChild("Buttons/ButtonPlay2")->activeSelf());
  BuyNode(7330);
  TriggerGameEvent(TSEvent::BuffsStateBuy);
  EXPECT_TRUE(view2->FindChild("Buttons/ButtonPlay2")->activeSelf());
  EXPECT_EQ(TextAt(view2, "Upgrade/View/Num/Text"),
            GameConfig::Instance->m_TextConfig->GetText(TextType::Config13, 0, 6));
  EXPECT_TRUE(Tap(view2, "ButtonX"));
  EXPECT_FALSE(page->activeSelf());
}

// The debounce only holds back quick repeats. Once it has passed, the veil is still not running,
// since no answer has arrived, so a second tap pays again. The end must then be 600 + 600 = 1200
// seconds from the start: no paid time is lost.
TEST_F(BoostPagesTest, TwoPaymentsInFlightAreBothChargedAndTheSecondExtendsFromTheFirstsEnd) {
  engine::GameObject* page = OpenPage(FunType::GameShiningVeil);
  ASSERT_NE(page, nullptr);
  GiveBottles(4);
  TriggerGameEvent(TSEvent::GoldenCoinChange);
  engine::GameObject* play = page->FindChild("Buttons/ButtonPlay");
  const int start = Now();
  const int requests = BottleRequests();
  ASSERT_TRUE(engine::ui::Input::Click(play));
  ASSERT_TRUE(engine::ui::Input::Click(play));
  EXPECT_EQ(LastToast(), Error(TextType::WPText114)) << "the debounce refuses a repeat";
  LetDebounceGo();
  ASSERT_TRUE(engine::ui::Input::Click(play)) << "the first answer is not in: the veil is not running yet";
  // Both answers took their bottles; the second extends from the first one's end.
  ASSERT_TRUE(AnsweredWhen([&] { return Save().ShiningVeilTimer >= start + 1200; }));
  EXPECT_NEAR(Save().ShiningVeilTimer, start + 1200, 1);
  EXPECT_EQ(BottleRequests(), requests + 2);
  TriggerGameEvent(TSEvent::GoldenCoinChange);
  EXPECT_EQ(TextAt(page, "FunctionText/Desc"), Filled(TextType::Config11, "1.50"));
  EXPECT_TRUE(page->FindChild("FunctionText/Title/StateStart")->activeSelf());
}

TEST_F(BoostPagesTest, ADoubleTapOnTheCandyBarPaysOnceAndThePageFollowsTheHour) {
  BuyNode(7135);
  Games().Init();
  UIControl* root = LoadMain();
  ActivityView* list = root->GetActivityView();
  ASSERT_NE(list->m_ALL.Get(9011), nullptr) << "node 7135 brings the entry";
  list->Show(true);
  ASSERT_TRUE(engine::ui::Input::Click(list->m_ALL.Get(9011)->get()));
  engine::GameObject* page = Window()->GetSmallGameViewDic(FunType::GameCandyBar);
  ASSERT_NE(page, nullptr);
  auto* view = page->GetComponent<GameCandyBarView>();
  engine::GameObject* button = page->FindChild("ButtonOpen");
  EXPECT_TRUE(button->activeSelf());
  // Before the purchase the full hour is shown, with the bar at full length.
  EXPECT_EQ(TextAt(page, "BarThinYellow/Timer"), "60:00");
  EXPECT_FLOAT_EQ(view->BarBigYellow->value(), 1);
  EXPECT_EQ(TextAt(page, "FunctionText/Desc"), Text(TextType::Config7));

  // Enough for two payments, so the two bottles left at the end show that the second tap was
  // refused and not merely too poor.
  GiveBottles(4);
  view->Show();
  const int requests = BottleRequests();
  ASSERT_TRUE(engine::ui::Input::Click(button));
  // The flag is set by the tap itself, before the request goes out, and stays until the answer. A
  // second tap in between finds it set and sends nothing.
  EXPECT_TRUE(CandyBar().IsBuying());
  ASSERT_TRUE(engine::ui::Input::Click(button));
  EXPECT_EQ(BottleRequests() - requests, 0) << "not even sent before the frame";
  ASSERT_TRUE(AnsweredWhen([&] { return !CandyBar().IsBuying(); }));
  EXPECT_EQ(BottleRequests() - requests, 1) << "one request for the two taps";
  EXPECT_EQ(Bottles(), 2);
  EXPECT_EQ(CandyBar().IsOpen(), ActivityStatus::Open);
  EXPECT_NEAR(Save().CandyBarStartTimer, Now() + 3600, 1);
  EXPECT_FALSE(button->activeSelf()) << "CandyBarChange redrew the page";
  EXPECT_TRUE(page->FindChild("Text1")->activeSelf());
  EXPECT_EQ(TextAt(page, "Text1"), Text(TextType::QiDongZhong));
  EXPECT_TRUE(page->FindChild("BarThinYellow/Timer")->GetComponent<engine::Countdown>()->IsCounting());

  // The hour is over: the note, no button, an empty bar.
  Save().CandyBarStartTimer = Now();
  view->Show();
  EXPECT_FALSE(button->activeSelf());
  EXPECT_TRUE(page->FindChild("Text2")->activeSelf());
  EXPECT_EQ(TextAt(page, "Text2"), Text(TextType::Config29));
  EXPECT_EQ(TextAt(page, "BarThinYellow/Timer"), "0");
  EXPECT_FLOAT_EQ(view->BarBigYellow->value(), 0);
}

// A player with the gold switch's node opens its page from the top bar and pays;
// production rises at once and falls back when the switch ends.
TEST_F(BoostPagesTest, APlayerBuysTheGoldSwitchFromTheTopBarAndProductionRisesUntilItEnds) {
  BuyNode(7087);
  Save().BuildingDatas.at(1001).L = 100;
  GiveBottles(2);
  Games().Init();
  UIControl* root = LoadMain();
  // The base has to be a finished recalculation; the frames after it let production settle before
  // it is read.
  ASSERT_TRUE(RunFramesUntil([&] { return Save().BuildingsProduceSum > 0; }));
  runner.Frames(40);
  const double base = Save().BuildingsProduceSum;
  engine::GameObject* button = root->gameObject().FindChild("TopButtonBarView/ButtonGoldSwitch");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->activeInHierarchy());
  ASSERT_TRUE(engine::ui::Input::Click(button));
  engine::GameObject* page = Window()->GetSmallGameViewDic(FunType::GameGoldSwitch);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(engine::ui::Input::Click(page->FindChild("View1/ButtonPlay")));
  ASSERT_TRUE(AnsweredWhen([&] { return Save().GoldSwitchTimer > 0; }));
  runner.Frames(40);
  EXPECT_DOUBLE_EQ(Save().BuildingsProduceSum, base * 1.5);
  // A single step carries the clock half a second past the end, where the scheduled recalculation
  // is due.
  runner.Step(Switch().GetRemainingTimer() + 0.5);
  runner.Frames(40);
  EXPECT_FALSE(Switch().IsOpen());
  // The exact base comes back, so the recalculation starts from the buildings and does not leave a
  // part of the boost behind.
  EXPECT_DOUBLE_EQ(Save().BuildingsProduceSum, base);
}

// A boost or double speed bought in an earlier run of the app: the load of "Main"
// schedules the recalculation at its end, so production drops at its end second.
TEST_F(BoostPagesTest, AfterARestartProductionDropsAtARunningBoostsEndSecond) {
  Save().BuildingDatas.at(1001).L = 100;
  Games().Init();
  LoadMain();
  runner.Frames(40);
  const double base = Save().BuildingsProduceSum;
  ASSERT_GT(base, 0);
  // The ends lie 15 seconds apart, so each drop in production belongs to one boost. While all
  // three run the factor is 1.5 * 2 * 3 = 9.
  Save().ShiningVeilTimer = Now() + 30;
  Save().DoubleSpeedTimer = Now() + 45;
  Save().CandyBarStartTimer = Now() + 60;
  // Loaded again after the ends were written, because it is the load that schedules the
  // recalculations for boosts already in the save.
  LoadMain();
  runner.Frames(40);
  EXPECT_DOUBLE_EQ(Save().BuildingsProduceSum, base * 1.5 * 3 * 2);
  // One recalculation takes its steps over the frames after it starts.
  auto at = [&](int second) {
    EXPECT_TRUE(runner.RunUntil([&] { return Now() >= second; }, 1000));
    runner.Frames(30);
    return Save().BuildingsProduceSum;
  };
  // Four seconds early, because the reading itself takes about three: production is then seen
  // roughly a second before the veil ends, still at nine times the base.
  EXPECT_DOUBLE_EQ(at(Save().ShiningVeilTimer - 4), base * 1.5 * 3 * 2);
  // From here the factors fall away in the order of the ends: 6 without the veil, 3 without double
  // speed, 1 without the candy bar.
  EXPECT_DOUBLE_EQ(at(Save().ShiningVeilTimer), base * 3 * 2) << "from the veil's end second";
  EXPECT_DOUBLE_EQ(at(Save().DoubleSpeedTimer), base * 3) << "from double speed's";
  EXPECT_DOUBLE_EQ(at(Save().CandyBarStartTimer), base) << "from the candy bar's";
}

}  // namespace
