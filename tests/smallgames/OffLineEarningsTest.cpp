// The offline-earnings page: the gold of the time away, the opening and its skip
// states, the collection with experience, potions, ham and card draws, the ad
// double with its daily cap, and an opening that settles once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/sdk/AdSdk.h"
#include "smallgames/SmallGamesFixture.h"
#include "smallgames/core/GameOffLineView.h"
#include "toolkit/ToolsManager.h"

namespace {

using engine::AdScript;

class OffLineEarningsTest : public SmallGamesTest {
 protected:
  void SetUp() override {
    SmallGamesTest::SetUp();
    Games();
    LoadMain();
    // The field's start-up recalculated the mines' output from the mines (none
    // bought); the page reads the output standing when it opens.
    Save().BuildingsProduceSum = 1000;
  }
  // The save as last stamped t seconds ago.
  void AwayFor(int t) { Save().LastSavedTimer = user->GetTime() - t; }
  // Opens the page as every load of "Main" does.
  GameOffLineView* OpenPage() {
    engine::GameObject* page = Open(FunType::GameOffLineView);
    return page ? page->GetComponent<GameOffLineView>() : nullptr;
  }
  static engine::GameObject* Page() { return Window()->GetSmallGameViewDic(FunType::GameOffLineView); }
  double Gold() { return user->GetCoins(CoinType::GoldenCoin); }
  bool Playing() { return Save().IsGameState == GameState::StartGame; }
  // Starts the ad SDK and waits for its first video.
  void VideoReady(AdScript::Outcome outcome) {
    // The ad settings are the repository's; the game keeps talking to this test's server,
    // not to the default address where another run's server may be listening.
    PointAppAt(server);
    AdScript::Reset();
    AdScript::SetPlaySeconds(1);
    AdScript::SetOutcome(outcome);
    user->m_ADManager.Init("player");
    ASSERT_TRUE(runner.RunUntil([&] { return user->m_ADManager.m_AdSdkManager.CheckRewardAd(); }, 100));
  }
};

TEST_F(OffLineEarningsTest, TheGoldOfTheTimeAway) {
  AwayFor(3600);
  GameOffLineView* view = OpenPage();
  ASSERT_NE(view, nullptr);
  struct Case {
    double window;
    int t;
    double gold;
  };
  // P = 1000, k = 0.3: the window at the full rate, then a tenth, for at most 864000 s.
  const std::vector<Case> cases = {
      {10800, 20000, 3516000},      {10800, 2000000, 28836000}, {10800, 10800, 3240000},
      {10800, 0, 0},                {10800, -5, 0},             {900000, 2000000, 270000000},
      {1000000, 950000, 285000000},
  };
  for (const Case& c : cases) {
    user->SetEffectDataValue(EffectType::OfflineRevenueBestSecondTime, 0, c.window);
    EXPECT_NEAR(view->CalcOffLineCoin(c.t), c.gold, 1e-6) << c.window << " " << c.t;
  }
  // The offline medals multiply the rate.
  user->SetEffectDataValue(EffectType::OfflineRevenueBestSecondTime, 0, 10800);
  for (int id : {50051, 50052}) Save().MedalDatas.Get(id)->S = InfoState::U;
  Games().MinMedal->Opened();
  EXPECT_NEAR(view->CalcOffLineCoin(20000), 5274000, 1e-6);
}

TEST_F(OffLineEarningsTest, AShortAbsenceIsCollectedInTheOpeningFrameAndStartsPlay) {
  AwayFor(250);
  Save().PlayerExp = 10.5;
  Save().ExpProduceSum = 0.008;  // 2 experience in 250 s
  const double gold = Gold();
  OpenPage();
  EXPECT_FALSE(Page()->activeSelf());
  EXPECT_TRUE(Playing());
  EXPECT_NEAR(Gold(), gold + 75000, 1e-6);
  EXPECT_EQ(Save().PlayerExp, 12) << "12.5 rounds to the even 12";
  EXPECT_EQ(Save().LastSavedTimer, user->GetTime()) << "saved";
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{ClipPath(AudioClipType::Ordinaryofflineincome)});
}

TEST_F(OffLineEarningsTest, ExperienceRoundsHalvesToEven) {
  AwayFor(250);
  Save().PlayerExp = 11.5;
  Save().ExpProduceSum = 0.008;
  OpenPage();
  EXPECT_EQ(Save().PlayerExp, 14) << "13.5 rounds to 14";
}

TEST_F(OffLineEarningsTest, NoTimeAwayPaysNothingAndStillStartsPlay) {
  AwayFor(-50);
  Save().ExpProduceSum = 3;
  Save().BluePotion2ProduceSum = 2;
  const double gold = Gold();
  OpenPage();
  EXPECT_FALSE(Page()->activeSelf());
  EXPECT_TRUE(Playing());
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(Save().PlayerExp, 0);
  EXPECT_EQ(Save().BluePotion2, 0);
}

// A stamp of 0 means the save was never uploaded (a document without one): it counts
// no time away, not the decades since 1970.
TEST_F(OffLineEarningsTest, ASaveNeverStampedCountsNoTimeAway) {
  Save().LastSavedTimer = 0;
  Save().ExpProduceSum = 3;
  Save().HamProduceSum = 2;
  Save().MonsterStatisticsDatas.begin()->second.S = InfoState::U;
  const double gold = Gold();
  OpenPage();
  EXPECT_FALSE(Page()->activeSelf()) << "nothing to collect";
  EXPECT_TRUE(Playing());
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(Save().Ham, 0);
  EXPECT_EQ(Save().MonsterStatisticsDatas.begin()->second.C1 + Save().MonsterStatisticsDatas.begin()->second.C2, 0);
  EXPECT_EQ(Save().LastSavedTimer, user->GetTime()) << "stamped now: the next time away counts from here";
}

// The ascension's restart uploads the save and reloads "Main" after the restart's
// beat; the page of the new "Main" brings the state back to StartGame, paying nothing.
TEST_F(OffLineEarningsTest, TheAscensionsRestartReloadsMainAndItsPageStartsPlayAgain) {
  AwayFor(250);
  OpenPage();
  ASSERT_TRUE(Playing());
  engine::GameObject::Create("FromTheFirstLoad");
  const double uploads = Save().DataOrder;
  const double gold = Gold();
  user->SetGameState(GameState::ReStartGame);
  EXPECT_EQ(Save().DataOrder, uploads + 1);
  runner.RunFor(1);
  EXPECT_EQ(engine::GameObject::Find("FromTheFirstLoad"), nullptr) << "Main was loaded again";
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), startup::kMainScene);
  EXPECT_TRUE(Playing());
  EXPECT_FALSE(Page()->activeSelf());
  EXPECT_EQ(Gold(), gold);
}

TEST_F(OffLineEarningsTest, AfterTheTutorialAndAnAscensionThePageClosesWithoutPaying) {
  for (GameState state : {GameState::NoviceStartGame, GameState::ReStartGame}) {
    AwayFor(5000);
    const int stamp = Save().LastSavedTimer;
    Save().IsGameState = state;
    const double gold = Gold();
    OpenPage();
    EXPECT_FALSE(Page()->activeSelf()) << engine::EnumToName(state);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Save().LastSavedTimer, stamp) << "nothing saved";
  }
}

TEST_F(OffLineEarningsTest, CollectPaysTheGoldExperiencePotionsHamAndCards) {
  AwayFor(3600);
  Save().ExpProduceSum = 0.5;
  Save().BluePotion2ProduceSum = 1;
  Save().GreenPotion2ProduceSum = 2;
  Save().HamProduceSum = 4;
  for (int node : {7185, 7186, 7187}) BuyNode(node);
  Save().MedalDatas.Get(50061)->S = InfoState::U;
  Games().MinMedal->Opened();
  const double gold = Gold();
  GameOffLineView* view = OpenPage();
  EXPECT_TRUE(Page()->activeSelf()) << "an hour away waits for the player";
  EXPECT_FALSE(Playing());
  EXPECT_DOUBLE_EQ(view->m_RewardPro, 0.35) << "0.1 + 0.05 + 0.05 + 0.1 + the medal's 0.05";
  const TextConfig& texts = *GameConfig::Instance->m_TextConfig;
  EXPECT_EQ(TextAt(Page(), "View/GameObject2/Text"), texts.GetText(TextType::WPText73, ToolsManager::NumFormat(1080000)));
  EXPECT_EQ(TextAt(Page(), "View/GameObject3/Text"), texts.GetText(TextType::WPText74, 12));
  EXPECT_EQ(TextAt(Page(), "View/Num1/Text"), texts.GetText(TextType::Config22, "60:00"));

  Tap(Page(), "View/ButtonCancel");
  EXPECT_FALSE(Page()->activeSelf());
  EXPECT_TRUE(Playing());
  EXPECT_NEAR(Gold(), gold + 1080000, 1e-6);
  EXPECT_EQ(Save().PlayerExp, 1800);
  EXPECT_NEAR(Save().BluePotion2, 1260, 1e-9);
  EXPECT_NEAR(Save().GreenPotion2, 2520, 1e-9);
  EXPECT_NEAR(Save().Ham, 5040, 1e-9);
}

TEST_F(OffLineEarningsTest, CardDrawsTakeUnlockedFormsAndSplitAt51) {
  for (auto& [uid, form] : Save().MonsterStatisticsDatas) form.S = InfoState::N;
  MonsterStatisticsData& a = *Save().MonsterStatisticsDatas.Get(200100);
  MonsterStatisticsData& b = *Save().MonsterStatisticsDatas.Get(200200);
  a.S = b.S = InfoState::U;
  AwayFor(900);  // three draws
  OpenPage();
  engine::Random::ScriptInts({1, 51, 0, 50, 1, 99});
  Tap(Page(), "View/ButtonCancel");
  EXPECT_EQ(b.C1, 2);
  EXPECT_EQ(b.C2, 0);
  EXPECT_EQ(a.C1, 0);
  EXPECT_EQ(a.C2, 1);
}

TEST_F(OffLineEarningsTest, AWatchedAdDoublesTheGoldAndCountsTowardsTheDailyCap) {
  VideoReady(AdScript::Outcome::Close);
  AwayFor(3600);
  const double gold = Gold();
  OpenPage();
  Tap(Page(), "View/ButtonAD");
  EXPECT_TRUE(Page()->activeSelf()) << "waiting for the ad";
  ASSERT_TRUE(runner.RunUntil([&] { return Playing(); }, 100));
  EXPECT_NEAR(Gold(), gold + 2 * 1080000, 1e-6);
  EXPECT_EQ(Save().ADGameOffLineDayCount, 1);
}

TEST_F(OffLineEarningsTest, AFailedAdPaysTheSingleAmountAndLeavesTheCounter) {
  VideoReady(AdScript::Outcome::Error);
  AwayFor(3600);
  const double gold = Gold();
  OpenPage();
  Tap(Page(), "View/ButtonAD");
  ASSERT_TRUE(runner.RunUntil([&] { return Playing(); }, 100));
  EXPECT_NEAR(Gold(), gold + 1080000, 1e-6);
  EXPECT_EQ(Save().ADGameOffLineDayCount, 0);
}

TEST_F(OffLineEarningsTest, CollectWhileTheAdIsPendingSettlesOnceAndTheLateAnswerIsIgnored) {
  VideoReady(AdScript::Outcome::Close);
  AwayFor(3600);
  const double gold = Gold();
  const double uploads = Save().DataOrder;
  OpenPage();
  Tap(Page(), "View/ButtonAD");
  Tap(Page(), "View/ButtonCancel");
  EXPECT_TRUE(Playing());
  EXPECT_NEAR(Gold(), gold + 1080000, 1e-6);
  const double collected = Gold();
  runner.RunFor(5);  // the video ends and its answer arrives
  // Meanwhile the field plays and its kills pay a few gold, far less than the sum.
  EXPECT_LT(Gold() - collected, 1080000) << "not twice the sum on top";
  EXPECT_EQ(Save().ADGameOffLineDayCount, 0);
  EXPECT_EQ(Save().DataOrder, uploads + 1) << "saved once";
}

TEST_F(OffLineEarningsTest, TheDailyCapPaysTheSingleAmountAndANewDayResetsIt) {
  Save().ADGameOffLineDay = ToolsManager::GetDayOfYear();
  Save().ADGameOffLineDayCount = 8;
  AwayFor(3600);
  const double gold = Gold();
  OpenPage();
  Tap(Page(), "View/ButtonAD");
  EXPECT_EQ(LastToast(), Notice(TextType::WPText124));
  EXPECT_TRUE(Playing());
  EXPECT_NEAR(Gold(), gold + 1080000, 1e-6);
  EXPECT_EQ(Save().ADGameOffLineDayCount, 8);

  // The next login day starts the count again when the page opens.
  Save().IsGameState = GameState::Empty;
  user->UData.AccumulatedDays += 1;
  AwayFor(3600);
  LoadMain();
  OpenPage();
  EXPECT_EQ(Save().ADGameOffLineDayCount, 0);
  EXPECT_EQ(Save().ADGameOffLineDay, user->UData.AccumulatedDays);
  EXPECT_EQ(TextAt(Page(), "View/ButtonAD/Reward/Text"), GameConfig::Instance->m_TextConfig->GetText(TextType::WPText76, 0, 8));
}

}  // namespace
