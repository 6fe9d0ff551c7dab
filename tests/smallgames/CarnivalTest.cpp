// The carnival moment: the charge and the run, the factor on production, the
// longer carnival of node 7363 with its banner, the seasons a start rolls, and the
// page's three starts with the day's count of ten-times starts.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Random.h"
#include "core/NoviceTasksFixture.h"
#include "smallgames/SmallGamesFixture.h"
#include "smallgames/features/GameCarnivalView.h"
#include "ui/FloatingView.h"
#include "ui/TipsView.h"

namespace {

using engine::Random;

// Follows a carnival through two counters: the charge in the save, which Update raises by one up
// to 300, and m_TimerPro, which Opened sets and Update counts down. While the timer runs,
// production is multiplied by the factor of the start, 3 or 10, and the charge stands still;
// afterwards the factor is 1 again. The first tests call Opened and Update directly. The later
// ones go through the page, the video and the letter, and let game seconds do the counting.
class CarnivalTest : public SmallGamesTest {
 protected:
  void TearDown() override {
    StopFieldAndRunOut(100);
    SmallGamesTest::TearDown();
  }
  MinGameCarnival& Carnival() { return *Games().MinCarnival; }
  void SetCharge(double charge) { Save().SetGameData(GameDataType::MinGameCarnivalTimer, charge); }
  double Charge() { return Save().GetGameData(GameDataType::MinGameCarnivalTimer); }
  // Main in play with the carnival's page open.
  engine::GameObject* PlayOnPage() {
    Games().Init();
    LoadMain();
    EXPECT_TRUE(CollectOffline());
    return Open(FunType::GameCarnival);
  }
  static engine::GameObject* Banner() {
    return UIControl::Instance->GetFloatingView()->gameObject().FindChild("TipsCarnival");
  }
  static engine::GameObject* Letter() { return UIControl::Instance->GetTipsView()->gameObject().FindChild("Letter"); }
  static bool Shown(engine::GameObject* page, const char* path) { return page->FindChild(path)->activeSelf(); }
};

TEST_F(CarnivalTest, TheChargeFillsToThreeHundredAndARunCountsDownWithItsFactor) {
  EXPECT_EQ(Charge(), 300) << "a new game starts with a full charge";
  // Starting two short shows both sides of the limit: the first Update gives 299, which is not
  // enough, the second gives 300, and the third leaves it there.
  SetCharge(298);
  Carnival().Update();
  EXPECT_EQ(Carnival().IsOpen(), ActivityStatus::NotSatisfied);
  Carnival().Update();
  EXPECT_EQ(Carnival().IsOpen(), ActivityStatus::Satisfy);
  Carnival().Update();
  EXPECT_EQ(Charge(), 300) << "it stops at its size";

  Carnival().Opened(MinGameCarnival::kFreePro);
  EXPECT_EQ(Carnival().m_TimerPro, 20);
  EXPECT_EQ(Charge(), 0);
  // The state is read before each Update, so the rounds see the timer at 20 down to 1. The
  // twentieth Update ends the run and does not charge as well, which is why the charge is still 0
  // after the loop.
  for (int second = 0; second < 20; ++second) {
    EXPECT_EQ(Carnival().IsOpen(), ActivityStatus::Open) << second;
    EXPECT_EQ(user->GetCarnivalPro(), 3) << second;
    Carnival().Update();
  }
  EXPECT_EQ(Charge(), 0) << "no charging while it runs";
  EXPECT_EQ(Carnival().IsOpen(), ActivityStatus::NotSatisfied);
  EXPECT_EQ(Carnival().GetPro(), 1);
  Carnival().Update();
  EXPECT_EQ(Charge(), 1) << "the first update after the end charges again";

  // The carnival's own test is against its length, not the full charge.
  SetCharge(19);
  // Opened refuses 19 and accepts 20, though IsOpen gives Satisfy only at 300. A caller that wants
  // the full charge must check for it before calling Opened, since Opened will not.
  Carnival().Opened(MinGameCarnival::kADPro);
  EXPECT_NE(Carnival().IsOpen(), ActivityStatus::Open);
  SetCharge(20);
  Carnival().Opened(MinGameCarnival::kADPro);
  EXPECT_EQ(Carnival().GetPro(), 10);
}

TEST_F(CarnivalTest, AStartRollsTheNationalDayAndTheMeteorSeasons) {
  user->SBCoins(99, CoinType::GoldenCoin, 1e6);  // the dropping season buys its drop for 1
  struct Case {
    int season;
    int firstBuff;
    InfoState dropped;
  };
  // The end state differs by season: 10011 leaves its first buff at U, while 10017, which spends
  // from the coins given above, leaves it at B.
  const Case cases[] = {
      {10011, Games().NationalDay->GetUpgrade2().begin()->first, InfoState::U},
      {10017, Games().Festival10017->GetUpgrade().begin()->first, InfoState::B},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.season);
    Save().SetGameData(GameDataType::GameSeason, c.season);
    // The start before used up the charge and left its timer at 20, so both are put back;
    // otherwise the second case would begin inside the first one's run.
    SetCharge(300);
    Carnival().m_TimerPro = 0;
    // Scripted right before Opened so that no other draw uses up the two numbers, and cleared
    // right after so that nothing is left over for the next case.
    Random::ScriptInts({0, 0});  // the roll succeeds, the first locked buff
    Carnival().Opened(MinGameCarnival::kFreePro);
    Random::ClearScript();
    EXPECT_EQ(Save().BuffDatas.at(c.firstBuff).S, c.dropped);
  }
}

TEST_F(CarnivalTest, AtTwoNinetyNineTheFreeStartIsRefusedAndASecondLaterItTriples) {
  // One below the full charge. A game second passing before the first tap would fill it, and the
  // refusal could not be seen.
  SetCharge(299);
  engine::GameObject* page = PlayOnPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(TextAt(page, "Title/Text"), Text(TextType::ButtonCarnival));
  EXPECT_EQ(TextAt(page, "Text"), Text(TextType::Config126));
  EXPECT_TRUE(Shown(page, "ButtonOpen"));
  EXPECT_TRUE(Shown(page, "ButtonAD"));
  EXPECT_FALSE(Shown(page, "ButtonFree"));
  EXPECT_EQ(TextAt(page, "ButtonDesc3"),
            GameConfig::Instance->m_TextConfig->GetText(TextType::WPText23, Save().AD_Carnival_Num, 5));
  ASSERT_TRUE(Tap(page, "ButtonOpen"));
  EXPECT_EQ(LastToast(), Error(TextType::Config99));
  EXPECT_TRUE(page->activeInHierarchy()) << "a refused start keeps the page";

  RunGameSeconds(1);
  runner.Frames(2);  // the page redraws after the tick
  EXPECT_EQ(Charge(), 300);
  EXPECT_EQ(TextAt(page, "Bar/Text"), "300 / 300");
  ASSERT_TRUE(Tap(page, "ButtonOpen"));
  EXPECT_FALSE(page->activeInHierarchy()) << "a start closes the window";
  EXPECT_EQ(Carnival().IsOpen(), ActivityStatus::Open);
  EXPECT_EQ(Carnival().Pro, 3);
  EXPECT_EQ(Carnival().m_TimerPro, 20);
  EXPECT_EQ(Charge(), 0);
  EXPECT_TRUE(Banner()->activeSelf());

  // Reopened while it runs, the bar counts the run down.
  page = Open(FunType::GameCarnival);
  RunGameSeconds(1);
  runner.Frames(2);  // the page redraws after the tick
  // The expected text takes the seconds from the timer itself, so the check does not depend on how
  // many ticks opening the page took.
  EXPECT_EQ(TextAt(page, "Bar/Text"), std::to_string(Carnival().m_TimerPro) + " / 20");
}

TEST_F(CarnivalTest, WithNode7363ACarnivalAndItsBannerLastTwentyFiveSeconds) {
  // Bought before the start, because the tap fixes the length: m_TimerPro is 25 from then on
  // instead of 20.
  BuyNode(7363);
  engine::GameObject* page = PlayOnPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Tap(page, "ButtonOpen"));
  EXPECT_EQ(Carnival().m_TimerPro, 25);
  // At 24 seconds a carnival of the usual 20 would be over, so this shows that both the run and
  // the banner took the longer length. Two more seconds make 26, one past the end.
  RunGameSeconds(24);
  EXPECT_TRUE(Banner()->activeSelf());
  EXPECT_EQ(Carnival().IsOpen(), ActivityStatus::Open);
  RunGameSeconds(2);
  EXPECT_FALSE(Banner()->activeSelf());
  EXPECT_NE(Carnival().IsOpen(), ActivityStatus::Open);
}

TEST_F(CarnivalTest, TheFifthTenTimesStartOfADayLeavesTheFreeStartWhoseLetterCountsOn) {
  Save().AD_Carnival_Num = 4;
  engine::GameObject* page = PlayOnPage();
  ASSERT_NE(page, nullptr);
  Save().ADCarnivalDay = ToolsManager::GetDayOfYear();  // no new day resets the count
  // Written a second time because a change of day noticed while Main was loading would have
  // cleared the first value.
  Save().AD_Carnival_Num = 4;

  VideoReady();
  ASSERT_TRUE(Tap(page, "ButtonAD"));
  VideoWatched();
  EXPECT_EQ(Save().AD_Carnival_Num, 5);
  EXPECT_EQ(Carnival().IsOpen(), ActivityStatus::Open);
  EXPECT_EQ(user->GetCarnivalPro(), 10);

  // Charged again: only the free ten-times start is offered.
  RunGameSeconds(Carnival().m_TimerPro + 1);
  SetCharge(300);
  page = Open(FunType::GameCarnival);
  EXPECT_FALSE(Shown(page, "ButtonAD"));
  EXPECT_FALSE(Shown(page, "ButtonOpen"));
  EXPECT_TRUE(Shown(page, "ButtonFree"));
  EXPECT_EQ(TextAt(page, "ButtonDesc3"), GameConfig::Instance->m_TextConfig->GetText(TextType::WPText23, 5, 5));
  ASSERT_TRUE(Tap(page, "ButtonFree"));
  ASSERT_TRUE(Letter()->activeSelf());
  EXPECT_NE(Carnival().IsOpen(), ActivityStatus::Open) << "nothing before the letter's play";
  ASSERT_TRUE(Tap(Letter(), "ButtonPlay"));
  EXPECT_EQ(Carnival().IsOpen(), ActivityStatus::Open);
  EXPECT_EQ(Carnival().Pro, 10);
  // The saved count runs on past the day's limit, to 6, while GetAD_Carnival_Num holds at 5. Code
  // that needs the true number of starts has to read the save.
  EXPECT_EQ(Save().AD_Carnival_Num, 6);
  EXPECT_EQ(Carnival().GetAD_Carnival_Num(), 5);
}

TEST_F(CarnivalTest, AFailedVideoStartsNothingAndCountsNothing) {
  engine::GameObject* page = PlayOnPage();
  ASSERT_NE(page, nullptr);
  // Read after the page is up, so that a reset of the day's count during loading is not mistaken
  // for an effect of the video.
  const int count = Save().AD_Carnival_Num;
  VideoReady(engine::AdScript::Outcome::Error);
  ASSERT_TRUE(Tap(page, "ButtonAD"));
  EXPECT_FALSE(page->activeInHierarchy()) << "the page closes before the video";
  VideoWatched();
  EXPECT_EQ(Save().AD_Carnival_Num, count);
  EXPECT_NE(Carnival().IsOpen(), ActivityStatus::Open);
  // The charge is untouched, so the player can start again without waiting for it to refill.
  EXPECT_EQ(Charge(), 300);
}

// A player starts a carnival from the top bar: production triples at once and
// falls back when it ends.
TEST_F(CarnivalTest, APlayerStartsACarnivalFromTheTopBarAndProductionTriplesUntilItEnds) {
  ClaimEveryNoviceTask(Save());  // the top bar's buttons are revealed
  // Production at factor 1, measured before the start; both later checks are relative to it.
  const double base = PlayWithAMine();
  ASSERT_GT(base, 0);
  UIControl* root = UIControl::Instance;
  engine::GameObject* button = root->gameObject().FindChild("TopButtonBarView/Lift/ButtonCarnival");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(engine::ui::Input::Click(button));
  engine::GameObject* page = Window()->GetSmallGameViewDic(FunType::GameCarnival);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Tap(page, "ButtonOpen"));
  // The sum does not have to follow the tap at once: frames run before it is read, here and again
  // after the end, so that it can be worked out anew.
  runner.Frames(40);
  EXPECT_DOUBLE_EQ(Save().BuildingsProduceSum, base * 3);
  // Node 7363 is not bought here, so the run lasts 20 seconds and 22 are enough to pass its end.
  RunGameSeconds(22);
  runner.Frames(40);
  EXPECT_NE(Carnival().IsOpen(), ActivityStatus::Open);
  EXPECT_DOUBLE_EQ(Save().BuildingsProduceSum, base);
}

}  // namespace
