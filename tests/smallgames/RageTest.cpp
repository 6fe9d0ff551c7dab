// The rage meter and the monster rush: the meter's rules, the wave counter, and
// the rage page's releases, free and paid.
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/ui/Slider.h"
#include "smallgames/SmallGamesFixture.h"
#include "smallgames/features/GameAngerView.h"

namespace {

class RageTest : public SmallGamesTest {
 protected:
  MinGameAnger& Rage() { return *Games().MinAnger; }
  double Meter() { return Save().GetGameData(GameDataType::MinGameAngerValue); }
  double Wave() { return Save().GetGameData(GameDataType::MinGameAngerNum); }
  void SetMeter(double value) { Save().SetGameData(GameDataType::MinGameAngerValue, value); }
  void SetWave(double value) { Save().SetGameData(GameDataType::MinGameAngerNum, value); }
};

TEST_F(RageTest, AFullMeterPrimesTheTideAndRefusesMoreUntilItIsReleased) {
  SetMeter(297);
  EXPECT_TRUE(Rage().AddAnger(3));
  EXPECT_EQ(Meter(), 300);
  EXPECT_EQ(Rage().m_Start, ActivityStatus::Satisfy);
  EXPECT_FALSE(Rage().AddAnger(3));
  EXPECT_FALSE(Rage().AddAnger(-1));
  EXPECT_EQ(Meter(), 300);

  SetWave(4);
  Rage().Opened(10);
  EXPECT_EQ(Rage().m_Start, ActivityStatus::NotSatisfied);
  EXPECT_EQ(Meter(), 0);
  EXPECT_EQ(Wave(), 5);

  EXPECT_TRUE(Rage().AddAnger(-1));
  EXPECT_EQ(Meter(), 0) << "never below 0";
  EXPECT_TRUE(Rage().AddAnger(3));
  EXPECT_EQ(Meter(), 3);
}

TEST_F(RageTest, AStoredFullMeterIsFillingAgainAfterARestart) {
  SetMeter(300);
  EXPECT_TRUE(Rage().AddAnger(-1));
  EXPECT_EQ(Meter(), 299);
  EXPECT_TRUE(Rage().AddAnger(3));
  EXPECT_EQ(Rage().m_Start, ActivityStatus::Satisfy);
}

// An ascension taken with the meter full: the new run's kills fill it again.
TEST_F(RageTest, AnAscensionFreesAFullMeter) {
  SetMeter(297);
  ASSERT_TRUE(Rage().AddAnger(3));
  ASSERT_EQ(Rage().m_Start, ActivityStatus::Satisfy);
  GameConfig::Instance->m_InheritsConfig->StartInherit();
  EXPECT_EQ(Rage().m_Start, ActivityStatus::NotSatisfied);
  EXPECT_EQ(Meter(), 0);
  EXPECT_EQ(Wave(), 1);
  EXPECT_TRUE(Rage().AddAnger(3));
  EXPECT_EQ(Meter(), 3);
}

class RagePageTest : public RageTest {
 protected:
  void SetUp() override {
    RageTest::SetUp();
    Games();
    LoadMain();
  }
  engine::GameObject* OpenPage() {
    engine::GameObject* opened = Open(FunType::GameAnger);
    EXPECT_NE(opened, nullptr);
    return opened;
  }
  static bool Shown(engine::GameObject* page, const char* path) { return page->FindChild(path)->activeSelf(); }
};

TEST_F(RagePageTest, OnlyAMimicWaveOffersThePaidRelease) {
  struct Case {
    int wave;
    bool mimics;
  };
  for (const Case& c : {Case{6, true}, Case{12, true}, Case{7, false}, Case{1, false}}) {
    SetWave(c.wave);
    engine::GameObject* page = OpenPage();
    EXPECT_EQ(Shown(page, "GameObject/ButtonAD"), c.mimics) << c.wave;
    EXPECT_EQ(TextAt(page, "GameObject/ButtonOpen/ButtonDesc1"),
              Text(c.mimics ? TextType::WPText102 : TextType::WPText10))
        << c.wave;
    if (c.mimics) {
      EXPECT_EQ(TextAt(page, "GameObject/ButtonAD/ButtonDesc2"), Text(TextType::WPText11));
    }
    Window()->Close();
  }
}

TEST_F(RagePageTest, TheMeterBarAndTheFreeRelease) {
  SetMeter(120);
  engine::GameObject* page = OpenPage();
  runner.Frames(1);
  EXPECT_EQ(TextAt(page, "Title/Text"), Text(TextType::Config101));
  EXPECT_EQ(TextAt(page, "Bar/Text"), "120 / 300");
  EXPECT_FLOAT_EQ(page->FindChild("Bar")->GetComponent<engine::ui::Slider>()->value(), 0.4f);

  Tap(page, "GameObject/ButtonOpen");
  EXPECT_EQ(LastToast(), Error(TextType::Config163));
  EXPECT_TRUE(page->activeSelf());

  SetMeter(297);
  Rage().AddAnger(3);
  const double wave = Wave();
  Tap(page, "GameObject/ButtonOpen");
  EXPECT_EQ(Meter(), 0);
  EXPECT_EQ(Wave(), wave + 1);
  EXPECT_FALSE(page->activeSelf()) << "the window closes";
}

TEST_F(RagePageTest, ThePaidReleaseSpendsFiveBottlesAndReleasesOnTheServersAnswerOnly) {
  SetWave(6);
  SetMeter(297);
  Rage().AddAnger(3);
  engine::GameObject* page = OpenPage();
  // The button was drawn for the bottles held when the page was made; the
  // request checks the balance again.
  auto* view = page->GetComponent<GameAngerView>();
  GiveBottles(4);
  view->ButtonAD();
  EXPECT_EQ(LastToast(), Error(TextType::Config149));
  EXPECT_TRUE(Answered());
  EXPECT_EQ(StandingToasts().size(), 1u) << "nothing was sent, so no request failed";
  EXPECT_EQ(Rage().m_Start, ActivityStatus::Satisfy);
  EXPECT_TRUE(page->activeSelf());

  // A request that fails changes nothing.
  GiveBottles(1);
  server->Faults().Set(gameserver::Endpoint::DelCurrency, {.status = 500});
  RunGameSeconds(2);
  view->ButtonAD();
  EXPECT_TRUE(Answered());
  EXPECT_EQ(LastToast().title, Text(TextType::InformationErrorTitle)) << "the transport's error";
  EXPECT_EQ(Meter(), 300);
  EXPECT_EQ(Wave(), 6);
  EXPECT_TRUE(page->activeSelf());

  server->Faults().Clear(gameserver::Endpoint::DelCurrency);
  RunGameSeconds(2);
  // The field stands still while the answer is awaited, so no kill refills the
  // meter however long the server takes; the released tide's banner then stays up
  // with it, so the wait is for the release itself.
  engine::Time::SetTimeScale(0);
  view->ButtonAD();
  EXPECT_EQ(Meter(), 300) << "the tide waits for the answer";
  EXPECT_TRUE(RunFramesUntil([&] { return Wave() == 7; }));
  EXPECT_EQ(user->UData.MagicBottle, 0);
  EXPECT_EQ(Meter(), 0);
  EXPECT_FALSE(page->activeSelf());
  engine::Time::SetTimeScale(1);
}

}  // namespace
