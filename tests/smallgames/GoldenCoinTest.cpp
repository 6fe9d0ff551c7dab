// The golden coins: the spawn window and its chance, the season's and the
// upgrades' factors, the challenge battle, the lifetime, the reward draw and the
// double roll, the dialog's answers with the day's ads, the seasons a tap rolls,
// the page, and the novice tasks that bring the eyes to a player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/DevilsEyeConfig.h"
#include "platform/engine/Random.h"
#include "platform/sdk/AdSdk.h"
#include "smallgames/SmallGamesFixture.h"
#include "smallgames/features/GameDevilsEyeView.h"
#include "toolkit/ToolsManager.h"
#include "ui/ActivityView.h"
#include "ui/FloatingView.h"
#include "ui/TipsView.h"

namespace {

using engine::AdScript;
using engine::Random;

class GoldenCoinTest : public SmallGamesTest {
 protected:
  GameDevilsEye& Eye() { return *Games().DevilsEye; }
  double Gold() { return user->GetCoins(CoinType::GoldenCoin); }
  // The last spawn or reset, seconds before now.
  void LastSpawnAgo(int seconds) { Save().SetGameData(GameDataType::GameDevilsEyeTimer, user->GetTime() - seconds); }
  // Whether the next spawn test spawned: it stamps the spawn's second.
  bool SpawnTest() {
    Eye().Update();
    return Save().GetGameData(GameDataType::GameDevilsEyeTimer) == user->GetTime();
  }
  void OpenSeason(int id) { Save().SetGameData(GameDataType::GameSeason, id); }
  // Taps an eye with the next integer draws scripted.
  void TapEye(std::vector<int> draws, engine::GameObject* eye = nullptr) {
    Random::ScriptInts(std::move(draws));
    Eye().ClickGoldenCoin(eye, "GoldenCoin");
    Random::ClearScript();
  }
  static engine::GameObject* Eyes() {
    return UIControl::Instance->GetFloatingView()->gameObject().FindChild("DevilsEye");
  }
  static std::vector<DevilsEyeObj>& Listed() { return UIControl::Instance->GetFloatingView()->m_DevilsEyeObjList; }
  static engine::GameObject* Dialog() {
    return UIControl::Instance->GetTipsView()->gameObject().FindChild("DevilsEye");
  }
  static engine::GameObject* Dialog(const char* path) { return Dialog()->FindChild(path); }
  static bool DialogOpen() { return Dialog()->activeSelf(); }
  static std::string Filled(TextType type, const std::string& value) {
    return GameConfig::Instance->m_TextConfig->GetText(type, value);
  }
  // Starts the ad SDK and waits for its first video, which will be watched.
  void VideoReady() {
    AdScript::Reset();
    AdScript::SetPlaySeconds(1);
    AdScript::SetOutcome(AdScript::Outcome::Close);
    user->m_ADManager.Init("player");
    ASSERT_TRUE(runner.RunUntil([&] { return user->m_ADManager.m_AdSdkManager.CheckRewardAd(); }, 100));
  }
};

TEST_F(GoldenCoinTest, NoEyeBeforeTheWindowThenTheChanceGrowsToCertainty) {
  Eye().OnStart();
  EXPECT_EQ(Eye().GetLimitTimer(), 120);
  EXPECT_EQ(Eye().GetMaxTimer(), 250);
  struct Case {
    int since;
    float draw;
    bool spawns;
  };
  // (d / 130)^5 against the draw, d the seconds past 120.
  const Case cases[] = {
      {119, 0.0f, false},    // before the window nothing is drawn
      {120, 0.0f, true},     // a chance of 0 meets a draw of 0
      {120, 0.001f, false},  //
      {185, 0.031f, true},   // 0.5^5 = 0.03125
      {185, 0.032f, false},  //
      {249, 0.97f, false},   // (129/130)^5 = 0.962
      {250, 1.0f, true},     // certain
      {900, 1.0f, true},
  };
  for (const Case& c : cases) {
    LastSpawnAgo(c.since);
    Random::ScriptFloats({c.draw});
    EXPECT_EQ(SpawnTest(), c.spawns) << c.since << " s, draw " << c.draw;
    Random::ClearScript();
  }

  // Before the novice task started the feature nothing spawns.
  Eye().IsStart = false;
  LastSpawnAgo(900);
  EXPECT_FALSE(SpawnTest());
}

TEST_F(GoldenCoinTest, TheOpenSeasonAndTheUpgradesShortenTheWindow) {
  struct Case {
    int season;
    double cookiesPro;
    int limit, max;
  };
  const Case cases[] = {
      {0, 1, 120, 250},    {9005, 0.9, 102, 213},  // 120 x 0.9 x 0.95 = 102.6, 250 x 0.9 x 0.95 = 213.75
      {9003, 1, 117, 245}, {0, 0.9, 108, 225},    {0, 0, 120, 250},  // a GoldenCookiesPro of 0 counts as 1
  };
  for (const Case& c : cases) {
    OpenSeason(c.season);
    user->SetEffectDataValue(EffectType::GoldenCookiesPro, 0, c.cookiesPro);
    EXPECT_EQ(Eye().GetLimitTimer(), c.limit) << c.season << " " << c.cookiesPro;
    EXPECT_EQ(Eye().GetMaxTimer(), c.max) << c.season << " " << c.cookiesPro;
  }
  OpenSeason(9005);
  user->SetEffectDataValue(EffectType::GoldenCookiesPro, 0, 0.9);
  Eye().OnStart();
  LastSpawnAgo(101);
  Random::ScriptFloats({0.0f});
  EXPECT_FALSE(SpawnTest());
  LastSpawnAgo(213);
  Random::ScriptFloats({1.0f});
  EXPECT_TRUE(SpawnTest());
}

TEST_F(GoldenCoinTest, AnEyeLivesTwelveGameSecondsOrLongerWithItsUpgradesAndNoneShowsInTheChallenge) {
  Games();
  LoadMain();
  Eye().ShowGoldenCoin();
  user->SetEffectDataValue(EffectType::GoldenCookiesLoadTimePro, 0, 1.2);
  Eye().ShowGoldenCoin();
  ASSERT_EQ(Listed().size(), 2u);
  EXPECT_FLOAT_EQ(Listed()[0].Timer, 12);
  EXPECT_FLOAT_EQ(Listed()[1].Timer, 14.4f);

  // A spawn in the challenge battle shows nothing, and the countdown starts again.
  Eye().OnStart();
  user->m_IsStartMatch = true;
  LastSpawnAgo(250);
  EXPECT_TRUE(SpawnTest());
  EXPECT_EQ(Listed().size(), 2u);
  user->m_IsStartMatch = false;
}

TEST_F(GoldenCoinTest, TheDrawPicksTheRowByItsWeightsAndTheDoubleRollNeedsItsNodes) {
  Save().BuildingsProduceSum = 10;
  struct Draw {
    int draw;
    double seconds;  // of production, the row's Value1
  };
  const Draw draws[] = {{1, 30}, {70, 30}, {71, 45}, {90, 45}, {91, 60}, {96, 60}, {97, 90}, {98, 90}, {99, 180}};
  for (const Draw& d : draws) {
    TapEye({d.draw});
    EXPECT_EQ(Eye().m_sum, 10 * d.seconds) << d.draw;
  }
  EXPECT_EQ(Save().Statistics.at(StatisticType::DevilsEyeClickGoldenCookiesNum), 9);

  struct Roll {
    bool wide;  // node 7342
    int draw;
    bool doubled;
  };
  BuyNode(7094);
  const Roll rolls[] = {{false, 1, true}, {false, 2, false}, {true, 1, true}, {true, 5, true}, {true, 6, false}};
  for (const Roll& r : rolls) {
    Save().InheritDatas.Get(7342)->S = r.wide ? InfoState::B : InfoState::N;
    Random::ScriptInts({r.draw});
    EXPECT_EQ(Eye().GetGoldenCookiesProducePro(), r.doubled) << r.wide << " " << r.draw;
  }
  Random::ClearScript();
}

TEST_F(GoldenCoinTest, TheDialogPaysTheSumOrTenTimesItAndCountsTheDaysAdsUpToFive) {
  Games();
  LoadMain();
  Save().BuildingsProduceSum = 10;
  BuyNode(7094);
  // The fifth row doubled, taken ten-fold: production x 180 x 2 x 10.
  TapEye({1, 99});
  EXPECT_EQ(Eye().m_sum, 3600);
  ASSERT_TRUE(DialogOpen());
  EXPECT_EQ(TextAt(Dialog(), "View/Name"),
            Filled(TextType::Config156, GameConfig::Instance->m_DevilsEyeConfig->GetDevilsEyeByID(5)->GetName()));
  Save().AD_DevilsEye_Num = 4;
  double gold = Gold();
  Eye().ClickGoldenCoinTimer(CallbackType::Confirm);
  EXPECT_EQ(Gold() - gold, 36000);
  EXPECT_EQ(Save().AD_DevilsEye_Num, 5);
  EXPECT_FALSE(DialogOpen());
  EXPECT_EQ(LastToast(), (Toast{Text(TextType::InformationCelebrateTitle),
                                Filled(TextType::Config142, ToolsManager::NumFormat(36000))}));

  // From the fifth on the counter stays at 5 and the dialog offers the free claim only.
  TapEye({50, 50});
  ASSERT_TRUE(DialogOpen());
  EXPECT_TRUE(Dialog("View/ButtonFree")->activeSelf());
  EXPECT_FALSE(Dialog("View/ButtonAD")->activeSelf());
  gold = Gold();
  Eye().ClickGoldenCoinTimer(CallbackType::Confirm);
  EXPECT_EQ(Save().AD_DevilsEye_Num, 5);
  EXPECT_EQ(Gold() - gold, 3000);

  // A failed ad pays nothing; collecting pays the sum once.
  TapEye({50, 50});
  gold = Gold();
  Eye().ClickGoldenCoinTimer(CallbackType::Cancel);
  EXPECT_EQ(Gold(), gold);
  Eye().ClickGoldenCoinTimer(CallbackType::Empty);
  EXPECT_EQ(Gold() - gold, 300);
  EXPECT_EQ(LastToast(), (Toast{Text(TextType::InformationTitle), Filled(TextType::Config142, "300")}));
}

TEST_F(GoldenCoinTest, ATapRollsTheOpenOneOfItsThreeSeasons) {
  // A mine standing, so the recalculation a bought drop starts takes its steps
  // (and frames) before it writes a new output.
  Save().BuildingDatas.at(1001).L = 1;
  Save().BuildingsProduceSum = 10;
  user->SBCoins(99, CoinType::GoldenCoin, 100);  // season 10016's drops are bought for 1
  struct Case {
    int season;
    int first, last;    // the list the season's roll reaches
    InfoState dropped;  // what the roll makes of the list's first buff
  };
  const Case cases[] = {
      {9004, 6501, 6520, InfoState::U},
      {9003, 6417, 6423, InfoState::U},
      {10016, 70586, 70589, InfoState::B},
  };
  auto lock = [this](const Case& c) {
    for (int id = c.first; id <= c.last; ++id) Save().BuffDatas.at(id).S = InfoState::N;
  };
  auto untouched = [this](const Case& c) {
    for (int id = c.first; id <= c.last; ++id)
      if (Save().BuffDatas.at(id).S != InfoState::N) return false;
    return true;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.season);
    for (const Case& other : cases) lock(other);
    OpenSeason(c.season);
    // The roll (0: it succeeds), the pick (the first locked buff), then the reward's draw.
    TapEye({0, 0, 50});
    EXPECT_EQ(Save().BuffDatas.at(c.first).S, c.dropped);
    for (const Case& other : cases)
      if (other.season != c.season) {
        EXPECT_TRUE(untouched(other)) << other.season << " is closed and does not roll";
      }
    EXPECT_EQ(Eye().m_sum, 300) << "the third draw was the reward's: row 1";
  }
}

TEST_F(GoldenCoinTest, ThePageListsTheUpgradesAndRedrawsOnAPurchase) {
  GameDevilsEyeView* view = StartOnPage<GameDevilsEyeView>(FunType::GameDevilsEye);
  ASSERT_NE(view, nullptr);
  engine::GameObject& page = view->gameObject();
  EXPECT_EQ(TextAt(&page, "Title/Text"), Eye().Info->GetName());
  EXPECT_EQ(TextAt(&page, "FunctionText/Title/Text"), Text(TextType::GongNengJieShao));
  EXPECT_EQ(TextAt(&page, "FunctionText/Desc"), Text(TextType::Config14));
  EXPECT_EQ(TextAt(&page, "Upgrade/Title/Text"), Text(TextType::EWaiJiaCheng));
  const std::vector<int> order = {6001, 6002, 6513, 7085, 7106, 7108, 7109, 7110, 7092, 6003, 7086, 7107};
  std::vector<int> listed;
  for (const auto& [id, kind] : Eye().GetUpgrade()) listed.push_back(id);
  EXPECT_EQ(listed, order);
  EXPECT_EQ(TextAt(&page, "Upgrade/View/Num/Text"),
            GameConfig::Instance->m_TextConfig->GetText(TextType::Config13, 0, 12));
  BuyBuff(6002);
  TriggerGameEvent(TSEvent::BuffsStateBuy);
  EXPECT_EQ(TextAt(&page, "Upgrade/View/Num/Text"),
            GameConfig::Instance->m_TextConfig->GetText(TextType::Config13, 1, 12));
  EXPECT_TRUE(Tap(&page, "ButtonX"));
  EXPECT_FALSE(page.activeSelf());
}

// A player at the news task: a ticker tap completes it, the claim brings an eye,
// a tap on the eye counts for the next task and opens the dialog, collecting pays
// the sum shown, and the eye fades away. The ad started before collecting pays
// nothing more when its answer comes.
TEST_F(GoldenCoinTest, APlayerCompletesTheNewsTaskTapsTheEyeThatComesAndCollectsOnce) {
  AtNoviceTask(12, 0);
  Save().BuildingDatas.at(1001).L = 50;
  Games();
  UIControl* root = LoadMain();
  ASSERT_TRUE(CollectOffline());
  ASSERT_EQ(Save().IsGameState, GameState::StartGame);

  RunGameSeconds(7);  // a news line, typed in 5 s
  engine::GameObject* ticker = root->gameObject().FindChild("BaseBarView/View/News");
  EXPECT_FALSE(TextAt(ticker, "Text").empty());
  ASSERT_TRUE(engine::ui::Input::Click(ticker));
  EXPECT_GE(Save().TaskDatas.at(12).Value, 1);
  ASSERT_TRUE(engine::ui::Input::Click(root->gameObject().FindChild("NoviceGuideView/View/ButtonOpen")));
  EXPECT_TRUE(Eye().IsStart);
  EXPECT_NE(root->GetActivityView()->m_ALL.Get(9501), nullptr);
  ASSERT_EQ(Listed().size(), 1u);
  EXPECT_FLOAT_EQ(Listed()[0].Timer, 1260);

  VideoReady();
  const engine::Handle<engine::GameObject> eye = Listed()[0].Go;
  ASSERT_TRUE(engine::ui::Input::Click(eye.get()));
  EXPECT_EQ(Save().TaskDatas.at(13).Value, 1);
  ASSERT_TRUE(DialogOpen());
  const double sum = Eye().m_sum;
  EXPECT_GT(sum, 0);
  ASSERT_TRUE(engine::ui::Input::Click(Dialog("View/ButtonAD")));
  const double gold = Gold();
  ASSERT_TRUE(engine::ui::Input::Click(Dialog("View/ButtonCancel")));
  EXPECT_DOUBLE_EQ(Gold() - gold, sum);
  EXPECT_FALSE(DialogOpen());

  const int ads = Save().AD_DevilsEye_Num;
  ASSERT_TRUE(runner.RunUntil([&] { return !user->m_ADManager.m_AdSdkManager.m_IsShow; }, 200));
  runner.RunFor(3);
  EXPECT_EQ(Save().AD_DevilsEye_Num, ads) << "the late Confirm counts no ad";
  EXPECT_EQ(Eye().m_sum, sum) << "and pays no ten-fold sum";
  EXPECT_FALSE(eye) << "the tapped eye faded and is gone";
}

}  // namespace
