// The challenge rewards page: the ad timer's hour and the nodes' minutes up to a
// day, the bottle timer's hour against the local server, the factor on the
// challenge output, the timers counting in play only, the daily golden keys and
// the clear rewards level by level.
#include <gtest/gtest.h>

#include <string>

#include "smallgames/SmallGamesFixture.h"
#include "smallgames/features/GameMatchView.h"
#include "toolkit/ToolsManager.h"
#include "ui/MatchOffView.h"

namespace {

// Covers the two timers that raise the challenge output, one filled by ads and one bought with
// bottles, and the golden keys claimed on the same page. Tests either open the page directly,
// where the timers stand still, or go through PlayOnPage(), which collects the offline earnings
// first so that play begins. The timers, key counts and claimed levels live in the save, so a test
// sets them there and compares the page's labels with it afterwards. Bottle purchases wait for the
// local server, whereas an ad's reward is applied within the callback.
class MatchRewardsTest : public SmallGamesTest {
 protected:
  MinGameMatch& Match() { return *Games().MinMatch; }
  // Main in play with the rewards page open.
  GameMatchView* PlayOnPage() {
    Games().Init();
    LoadMain();
    // An EXPECT is used because GoogleTest's fatal assertions need a function returning void; a
    // failure here is recorded and the page is still opened.
    EXPECT_TRUE(CollectOffline());
    engine::GameObject* page = Open(FunType::GameMatch);
    return page ? page->GetComponent<GameMatchView>() : nullptr;
  }
  // Past the buttons' debounce without a frame: requests in flight stay unanswered.
  void LetDebounceGo() {
    for (int i = 0; i < 3; ++i) user->m_ClickDelayManager.Update();
  }
  static std::string Filled(TextType type, int a, int b) {
    return GameConfig::Instance->m_TextConfig->GetText(type, a, b);
  }
  static std::string Filled(TextType type, double a) { return GameConfig::Instance->m_TextConfig->GetText(type, a); }
};

TEST_F(MatchRewardsTest, TheNodesAddMinutesToEveryAd) {
  struct Case {
    bool node7214, node7215;
    int minutes;
  };
  // The nodes do not add up: with both owned the result is 60, not 20 + 60 = 80.
  for (const Case& c : {Case{false, false, 0}, Case{true, false, 20}, Case{false, true, 60}, Case{true, true, 60}}) {
    Save().InheritDatas.Get(7214)->S = c.node7214 ? InfoState::B : InfoState::N;
    Save().InheritDatas.Get(7215)->S = c.node7215 ? InfoState::B : InfoState::N;
    EXPECT_EQ(Match().GetPro(), c.minutes) << c.node7214 << c.node7215;
  }
}

TEST_F(MatchRewardsTest, AnAdFillsTheTimerToADayAtMostAndTheBottlesBuyHoursWithoutCeiling) {
  BuyNode(7215);
  // Opened over the offline page: out of StartGame the timers stand still.
  GameMatchView* view = StartOnPage<GameMatchView>(FunType::GameMatch);
  ASSERT_NE(view, nullptr);
  engine::GameObject* page = &view->gameObject();
  EXPECT_EQ(TextAt(page, "Title/Text"), Text(TextType::WPText86));
  EXPECT_EQ(TextAt(page, "Item1/Text"), GameConfig::Instance->m_TextConfig->GetText(TextType::WPText103, 60));
  EXPECT_EQ(TextAt(page, "Text"), Filled(TextType::WPText71, 0.0)) << "no timer runs";

  Save().GameMatchTimer = 84600;  // 23.5 hours
  // The callback is called directly with a confirmed result, so no ad has to be shown. The hour
  // and node 7215's 60 minutes would bring 84600 to 91800, and the timer is held at 86400.
  GameMatchView::CallbackAD(engine::MakeHandle(view), CallbackType::Confirm);
  EXPECT_EQ(Save().GameMatchTimer, 86400);
  EXPECT_EQ(Save().ADGGameMatchCount, 1);
  EXPECT_EQ(TextAt(page, "Item1/Text2"), Filled(TextType::WPText70, 1, 12));
  EXPECT_EQ(view->TimerShowAD, user->GetTime() + 60);
  // Pressed in the same second as the reward, so the whole wait of 60 seconds is still left and
  // appears in the toast.
  view->ButtonAD();
  EXPECT_EQ(LastToast().text, GameConfig::Instance->m_TextConfig->GetText(TextType::WPText123, 60));
  // Ends the wait; otherwise the next press would be refused for the wait and not for the 12 ads
  // already watched.
  view->TimerShowAD = 0;
  Save().ADGGameMatchCount = 12;
  view->ButtonAD();
  EXPECT_EQ(LastToast(), Notice(TextType::WPText124));

  // Thirty bottles an hour, paid at the server.
  GiveBottles(90);
  for (int purchase = 1; purchase <= 3; ++purchase) {
    ASSERT_TRUE(Tap(page, "Item2/Button"));
    // Read directly after the tap, with no frame in between: the timer still holds the hours of
    // the earlier purchases, for example 3600 on the second one.
    EXPECT_EQ(Save().GameMatchMagicCoinTimer, (purchase - 1) * 3600) << "nothing before the server's answer";
    ASSERT_TRUE(RunFramesUntil([&] { return Save().GameMatchMagicCoinTimer == purchase * 3600; }));
    // Without this the next tap would fall into the debounce of the one before and buy nothing.
    LetDebounceGo();
  }
  EXPECT_EQ(user->UData.MagicBottle, 0);
  // Both timers are running now, so their factors multiply: 1.5 x 1.5 = 2.25.
  EXPECT_EQ(TextAt(page, "Text"), Filled(TextType::WPText71, 2.25));
  ASSERT_TRUE(Tap(page, "Item2/Button"));
  EXPECT_EQ(LastToast(), Error(TextType::Config149)) << "too few bottles: no request";
  // Lets a request that might have been sent finish first, so that the unchanged 10800 really
  // shows that the tap bought nothing.
  Answered();
  EXPECT_EQ(Save().GameMatchMagicCoinTimer, 10800);
}

TEST_F(MatchRewardsTest, TheFactorFollowsTheRunningTimersWhichCountInPlayOnly) {
  Save().GameMatchTimer = 100;
  Save().GameMatchMagicCoinTimer = 2;
  Save().HamProduceSum = 10;
  struct Case {
    int ad, bottles;
    double factor;
  };
  // A timer counts as running above 0, however much is left: 2 seconds of bottles give the same
  // 1.5 as 100 seconds of ad time. With a base output of 10 the four cases pay 22.5, 15, 15 and
  // 10.
  for (const Case& c : {Case{100, 2, 2.25}, Case{100, 0, 1.5}, Case{0, 2, 1.5}, Case{0, 0, 1}}) {
    Save().GameMatchTimer = c.ad;
    Save().GameMatchMagicCoinTimer = c.bottles;
    // The difference is measured because the settlement adds to what the save already holds.
    const double ham = Save().Ham;
    user->SettlementMatchOutput();
    EXPECT_DOUBLE_EQ(Save().Ham - ham, 10 * c.factor) << c.ad << " " << c.bottles;
  }

  // The last case above left both timers at 0, so they are set again before the counting is
  // tested.
  Save().GameMatchTimer = 100;
  Save().GameMatchMagicCoinTimer = 2;
  Games().Init();
  LoadMain();
  RunGameSeconds(5);
  EXPECT_EQ(Save().GameMatchTimer, 100) << "the offline page is up: not in StartGame";
  ASSERT_TRUE(CollectOffline());
  RunGameSeconds(3);
  // Three seconds of play take the ad timer from 100 to 97, while the bottle timer runs out after
  // two and does not go to -1.
  EXPECT_EQ(Save().GameMatchTimer, 97);
  EXPECT_EQ(Save().GameMatchMagicCoinTimer, 0) << "it stops at 0";
  engine::GameObject* page = Open(FunType::GameMatch);
  RunGameSeconds(1);
  runner.Frames(2);  // the page redraws after the tick
  // The ad timer alone is left, so the factor has dropped from 2.25 to 1.5.
  EXPECT_EQ(TextAt(page, "Text"), Filled(TextType::WPText71, 1.5));
  EXPECT_EQ(TextAt(page, "Item1/Badge/Image/Text"), ToolsManager::SecondToHour2(Save().GameMatchTimer));
  EXPECT_EQ(TextAt(page, "Item2/Badge/Image/Text"), "0");
}

TEST_F(MatchRewardsTest, ClearRewardsAreClaimedOneLevelAtATimeWithFiveKeysEveryTwentyFifth) {
  Save().BattleDatas.RL = 24;
  Save().BattleDatas.L = 30;
  GameMatchView* view = PlayOnPage();
  ASSERT_NE(view, nullptr);
  engine::GameObject* page = &view->gameObject();
  EXPECT_EQ(TextAt(page, "Rewerd"), Filled(TextType::WPText82, 24, 1));
  const int keys = Save().GoldenKey;
  // One entry for each level from 24 to 29, found by level - 24. Level 25 is the second entry and
  // gives 5 keys; the six claims give 10 in total.
  const int expected[] = {1, 5, 1, 1, 1, 1};
  int total = keys;
  for (int level = 24; level < 30; ++level) {
    ASSERT_TRUE(Tap(page, "Rewerd/Button"));
    total += expected[level - 24];
    EXPECT_EQ(Save().GoldenKey, total) << level;
  }
  EXPECT_EQ(Save().BattleDatas.RL, 30);
  EXPECT_EQ(TextAt(page, "GoldenKey/Text"), std::to_string(total));
  // The claims have caught up with level 30, so this tap brings a toast and no key.
  ASSERT_TRUE(Tap(page, "Rewerd/Button"));
  EXPECT_EQ(LastToast().text, GameConfig::Instance->m_TextConfig->GetText(TextType::WPText85, 30));
  EXPECT_EQ(Save().GoldenKey, total);
}

TEST_F(MatchRewardsTest, TheDailyKeysNeedHero109AndAreClaimedOnceADay) {
  // The four medals are owned before the page opens, because its label already shows the raised
  // number of keys.
  for (int medal : {50041, 50042, 50043, 50044}) Save().MedalDatas.Get(medal)->S = InfoState::U;
  GameMatchView* view = PlayOnPage();
  ASSERT_NE(view, nullptr);
  engine::GameObject* page = &view->gameObject();
  EXPECT_EQ(GameMatchView::DailyKeys(), 15) << "5 and the medals' 10";
  EXPECT_EQ(TextAt(page, "Ulock"), GameConfig::Instance->m_TextConfig->GetText(TextType::WPText83, 15));
  const int keys = Save().GoldenKey;
  ASSERT_TRUE(Tap(page, "Ulock/Button"));
  EXPECT_EQ(LastToast(), Error(TextType::WPText121));
  EXPECT_EQ(Save().GoldenKey, keys);

  // Changed while the page is open: the tap looks at the hero's state again, so the page need not
  // be reopened.
  Save().RoleDatas.at(109).State = InfoState::U;
  ASSERT_TRUE(Tap(page, "Ulock/Button"));
  EXPECT_EQ(Save().GoldenKey, keys + 15);
  EXPECT_EQ(TextAt(page, "Ulock"), GameConfig::Instance->m_TextConfig->GetText(TextType::WPText84, 15));
  // The same day's second tap is refused with a different toast from the one for the missing hero,
  // and the keys stay at + 15.
  ASSERT_TRUE(Tap(page, "Ulock/Button"));
  EXPECT_EQ(LastToast(), Error(TextType::WPText122));
  EXPECT_EQ(Save().GoldenKey, keys + 15);
}

// A player opens the rewards from the challenge panel's reward button.
TEST_F(MatchRewardsTest, TheChallengePanelsRewardButtonOpensThePage) {
  // The main scene is loaded and the offline earnings collected first, since the challenge panel
  // is used from play.
  Games().Init();
  UIControl* root = LoadMain();
  ASSERT_TRUE(CollectOffline());
  root->GetMatchOffView()->ButtonReward();
  engine::GameObject* page = Window()->GetSmallGameViewDic(FunType::GameMatch);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->activeInHierarchy());
}

}  // namespace
