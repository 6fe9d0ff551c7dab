// Double speed: the period an ad adds, the day's limit and the minute between ads,
// the factor up to the end second, the page with its countdowns and the day's
// count and the top bar's way in (a period that ends after a restart: with the
// timed boosts).
#include <gtest/gtest.h>

#include <string>

#include "core/NoviceTasksFixture.h"
#include "smallgames/SmallGamesFixture.h"
#include "smallgames/features/GameDoubleSpeedView.h"
#include "toolkit/ToolsManager.h"

namespace {

class DoubleSpeedTest : public SmallGamesTest {
 protected:
  void TearDown() override {
    StopFieldAndRunOut(4000);
    SmallGamesTest::TearDown();
  }
  MinGameDoubleSpeed& Speed() { return *Games().MinDoubleSpeed; }
  int Now() { return user->GetTime(); }
  static std::string Filled(TextType type, const std::string& value) {
    return GameConfig::Instance->m_TextConfig->GetText(type, value);
  }
};

TEST_F(DoubleSpeedTest, AnAdAddsHalfAnHourToWhatIsLeftOrFromNow) {
  struct Case {
    const char* what;
    int endFromNow;
    bool node7002;
    int expectedFromNow;
  };
  const Case cases[] = {
      {"ten minutes left", 600, false, 2400},
      {"ended an hour ago, node 7002", -3600, true, 2700},
      {"never run", -Now(), false, 1800},
      {"ends this second", 0, false, 1800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Save().InheritDatas.Get(7002)->S = c.node7002 ? InfoState::B : InfoState::N;
    Save().DoubleSpeedTimer = Now() + c.endFromNow;
    Speed().CallbackBuyDoubleSpeed(CallbackType::Confirm);
    EXPECT_EQ(Save().DoubleSpeedTimer, Now() + c.expectedFromNow);
    EXPECT_EQ(Speed().DoubleSpeedTimerShowAD, Now() + 60);
  }
  EXPECT_EQ(Save().ADGameDoubleSpeedDayCount, 4);
  const int end = Save().DoubleSpeedTimer;
  Speed().CallbackBuyDoubleSpeed(CallbackType::Cancel);
  EXPECT_EQ(Save().DoubleSpeedTimer, end) << "a failed video adds nothing";
  EXPECT_EQ(Save().ADGameDoubleSpeedDayCount, 4);
}

TEST_F(DoubleSpeedTest, TheFactorIsTwoBeforeTheEndSecondAndOneFromIt) {
  Save().DoubleSpeedTimer = Now() + 1;
  EXPECT_TRUE(Speed().IsOpen());
  EXPECT_EQ(user->GetDoubleSpeedPro(), 2);
  Save().DoubleSpeedTimer = Now();
  EXPECT_FALSE(Speed().IsOpen());
  EXPECT_EQ(user->GetDoubleSpeedPro(), 1);
}

TEST_F(DoubleSpeedTest, TheAdWaitsAMinuteAndStopsAtThirtyTwoADay) {
  Games().Init();
  LoadMain();
  ASSERT_TRUE(CollectOffline());
  Save().ADGameDoubleSpeedDayCount = 31;
  Speed().CallbackBuyDoubleSpeed(CallbackType::Confirm);
  EXPECT_EQ(Save().ADGameDoubleSpeedDayCount, 32);
  runner.RunFor(30);
  Speed().ButtonBuyDoubleSpeed();
  const Toast wait = LastToast();
  EXPECT_EQ(wait.title, Text(TextType::InformationErrorTitle));
  EXPECT_TRUE(wait.text == GameConfig::Instance->m_TextConfig->GetText(TextType::WPText123, 30) ||
              wait.text == GameConfig::Instance->m_TextConfig->GetText(TextType::WPText123, 29))
      << wait.text;
  runner.RunFor(31);
  Speed().ButtonBuyDoubleSpeed();
  EXPECT_EQ(LastToast(), Notice(TextType::WPText124));
}

// A player opens double speed from the top bar and watches an ad: production
// doubles at once, the page counts the period and the wait for the next ad down,
// and the day's count starts again on the next login day.
TEST_F(DoubleSpeedTest, APlayerWatchesAnAdFromTheTopBarAndProductionDoubles) {
  ClaimEveryNoviceTask(Save());  // the top bar's buttons are revealed
  const double base = PlayWithAMine();
  ASSERT_GT(base, 0);
  UIControl* root = UIControl::Instance;
  ASSERT_TRUE(engine::ui::Input::Click(root->gameObject().FindChild("TopButtonBarView/Lift/ButtonDoubleSpeed")));
  engine::GameObject* page = Window()->GetSmallGameViewDic(FunType::GameDoubleSpeed);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(TextAt(page, "Title/Text"), Text(TextType::FengKuangJiaSu));
  EXPECT_EQ(TextAt(page, "Text2"), Text(TextType::Config111));
  RunGameSeconds(1);
  runner.Frames(2);  // the page redraws after the tick
  EXPECT_FALSE(page->FindChild("Timer")->activeSelf());
  EXPECT_EQ(TextAt(page, "DayNumText"), GameConfig::Instance->m_TextConfig->GetText(TextType::WPText69, 0, 32));

  VideoReady();
  ASSERT_TRUE(Tap(page, "ButtonAD"));
  VideoWatched();
  EXPECT_NEAR(Save().DoubleSpeedTimer, Now() + 1800, 2);
  runner.Frames(40);
  EXPECT_DOUBLE_EQ(Save().BuildingsProduceSum, base * 2);
  RunGameSeconds(1);
  runner.Frames(2);  // the page redraws after the tick
  EXPECT_TRUE(page->FindChild("Timer")->activeSelf());
  EXPECT_EQ(TextAt(page, "Timer/Text"), Filled(TextType::Config94, ToolsManager::SecondToHour2(Speed().GetRemainingTimer())));
  EXPECT_FALSE(page->FindChild("ButtonAD/Reward/Image")->activeSelf()) << "the wait for the next ad";
  EXPECT_EQ(TextAt(page, "ButtonAD/Reward/Text"),
            ToolsManager::SecondToHour2(Speed().DoubleSpeedTimerShowAD - Now()));
  EXPECT_EQ(TextAt(page, "DayNumText"), GameConfig::Instance->m_TextConfig->GetText(TextType::WPText69, 1, 32));

  Save().ADGameDoubleSpeedDay -= 1;
  RunGameSeconds(1);
  runner.Frames(2);  // the page redraws after the tick
  EXPECT_EQ(Save().ADGameDoubleSpeedDayCount, 0) << "a new login day";
  EXPECT_EQ(Save().ADGameDoubleSpeedDay, ToolsManager::GetDayOfYear());
}

}  // namespace
