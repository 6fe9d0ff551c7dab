// A visit of the fifteen puzzle from "Main" against the local game server: the entry
// through the arcade state (the save uploaded, the scene loaded, the economy standing
// still), the main game's sound settings, the score reported on the way out, and the
// return to "Main", whose offline-earnings page pays the time spent in the scene; and
// the visit a player makes, from the ad-rewards panel's play button to the trade of
// the points it brought.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FifteenPuzzleFixture.h"
#include "MainVisitFixture.h"
#include "arcade/common/ArcadeExit.h"
#include "arcade/common/MainGameSound.h"
#include "core/state/SaveJsonMembers.h"
#include "platform/engine/Time.h"
#include "platform/sdk/AdSdk.h"
#include "platform/json/JsonValues.h"
#include "platform/ui/Input.h"
#include "server/ServerTestSupport.h"
#include "smallgames/SmallGamesFixture.h"
#include "smallgames/core/GameOffLineView.h"
#include "toolkit/ToolsManager.h"
#include "ui/PhilanthropistView.h"

namespace fifteen {
namespace {

const std::string kPanelEntry = "UIControl/PhilanthropistView/View/Scroll View/Viewport/Content/FifteenPuzlze/";

class ArcadeVisit : public MainVisit {
 protected:
  // The ad-rewards panel's play button, then the frames until the scene is dealt.
  void EnterFromThePanel() {
    UIControl::Instance->ViewShow(ViewType::PhilanthropistView);
    ASSERT_TRUE(engine::ui::Input::Click(kPanelEntry + "Button"));
    runner.Step();
    runner.RunFor(Grid::kDealSeconds + 0.2);
  }
  // The arcade state as the panel's play sets it, then the frames until the scene is dealt.
  void Enter() {
    user->SetGameState(GameState::InFifteenPuzlze);
    runner.Step();
    runner.RunFor(Grid::kDealSeconds + 0.2);
  }
  // The pause panel's way out, then the frames until "Main" had its first frame.
  void QuitFromThePausePanel() {
    ASSERT_TRUE(engine::ui::Input::Click("GameUI/TopBar/PauseButton"));
    ASSERT_TRUE(engine::ui::Input::Click("GameUI/PausePanel/View/QuitButton"));
    runner.Frames(3);
  }

  // Raises the first mine and waits for the production recalculation: the mines' output.
  double BuyMines() {
    Save().BuildingDatas.Get(1001)->L = 25;
    user->CalcBuildingsProduce(0);
    runner.RunFor(1);
    EXPECT_GT(user->GetBuildingsProduceSum(), 0);
    return user->GetBuildingsProduceSum();
  }
};

TEST_F(ArcadeVisit, TheEntrySavesTheVisitLoadsTheSceneAndTheEconomyStandsStill) {
  BuyBuff(6305);  // the mimic chests count their seconds in play
  Save().BuildingsProduceSum = 1000;
  const double order = Save().DataOrder;
  const int now = user->GetTime();
  Enter();
  EXPECT_EQ(Scene(), kFifteenPuzlzeScene);
  EXPECT_EQ(Save().IsGameState, GameState::InFifteenPuzlze);
  EXPECT_EQ(Save().LastSavedTimer, now);
  EXPECT_EQ(Save().DataOrder, order + 1);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(ServerCopy().IsGameState, GameState::InFifteenPuzlze) << "uploaded";

  const double gold = Gold();
  const int played = Save().AccumulatedGameTimer;
  const int second = user->m_CurrentTimer;
  const int chestSeconds = Games().ChestMonster->m_Timer;
  RunGameSeconds(130);  // past the autosave interval
  EXPECT_EQ(user->m_CurrentTimer, second + 130) << "the tick runs on";
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(Save().AccumulatedGameTimer, played);
  EXPECT_EQ(Games().ChestMonster->m_Timer, chestSeconds);
  EXPECT_EQ(Save().DataOrder, order + 1) << "no autosave";
  EXPECT_EQ(Save().IsGameState, GameState::InFifteenPuzlze);
}

TEST_F(ArcadeVisit, TheMainGamesMusicSettingMutesTheOneSourceAndItsVolumeSetsIt) {
  user->SetSettingsByType(SettingType::BGMusic, 1);
  user->SetSettingsByType(SettingType::ClickMusic, 0);
  user->SetSettingsByType(SettingType::VolumeMusic, 40);
  Enter();
  const engine::AudioSource* source = engine::GameObject::Find("SoundManager")->GetComponent<engine::AudioSource>();
  EXPECT_TRUE(source->mute) << "the effects go silent with the music";
  EXPECT_DOUBLE_EQ(source->volume(), 0.4);

  user->SetSettingsByType(SettingType::BGMusic, 0);
  user->SetSettingsByType(SettingType::VolumeMusic, 100);
  EXPECT_TRUE(source->mute) << "applied once, when the scene starts";
  const auto read = arcade::ReadMainGameSound();
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->musicOff);
  EXPECT_FALSE(read->effectsOff);
  EXPECT_EQ(read->volume, 1);
  Save().Settings.erase(SettingType::ClickMusic);
  EXPECT_TRUE(arcade::ReadMainGameSound()->effectsOff) << "a missing entry reads -1: off";
}

TEST_F(ArcadeVisit, ASolveIsReportedOnceOnTheWayOutAndAnUnsolvedVisitReportsZero) {
  Save().FifteenPuzlzeScore = 5;
  Save().FifteenPuzlzeSum = 5;
  Save().FifteenPuzlzeNum = 40;
  user->SetSettingsByType(SettingType::Language, 2);
  Enter();
  SetLayout(FromHome({11, 10, 14}));
  for (int t : {14, 10, 11}) {
    TileNo(t).OnMouseDown();
    runner.RunFor(Tile::kSlideSeconds + 0.05);
  }
  ASSERT_EQ(Manager().Score, 60);
  // The scene speaks the player's language; the times keep their Chinese units.
  EXPECT_EQ(Ui().retryButton->FindChild("Text")->GetComponent<engine::ui::Text>()->text, "Back");
  EXPECT_EQ(Ui().scoreTimeText->text, GameUI::SolveTimeText(Ui().playTime));
  EXPECT_NE(Ui().scoreTimeText->text.find("秒"), std::string::npos);
  EXPECT_EQ(Ui().scoreLabel2->text, "积分：60");
  ASSERT_TRUE(engine::ui::Input::Click("GameUI/GameOverPanel/View/RetryButton"));
  runner.Frames(3);
  EXPECT_EQ(Scene(), startup::kMainScene);
  EXPECT_EQ(Save().FifteenPuzlzeScore, 65);
  EXPECT_EQ(Save().FifteenPuzlzeSum, 65);
  EXPECT_EQ(Save().FifteenPuzlzeNum, 60);
  Collect();

  Enter();
  QuitFromThePausePanel();
  EXPECT_EQ(Scene(), startup::kMainScene);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(Save().FifteenPuzlzeScore, 65) << "0 reported";
  EXPECT_EQ(Save().FifteenPuzlzeSum, 65);
  EXPECT_EQ(Save().FifteenPuzlzeNum, 60);
}

TEST_F(ArcadeVisit, EveryReportAddsToTheBalanceAndTheTotalAndOnlyALargerOneIsTheBest) {
  Save().FifteenPuzlzeScore = 5;
  Save().FifteenPuzlzeNum = 9;
  struct Case {
    int report, score, sum, best;
  };
  const Case cases[] = {{7, 12, 7, 9}, {15, 27, 22, 15}, {3, 30, 25, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    Enter();
    Manager().Score = c.report;
    QuitFromThePausePanel();
    EXPECT_EQ(Save().FifteenPuzlzeScore, c.score);
    EXPECT_EQ(Save().FifteenPuzlzeSum, c.sum);
    EXPECT_EQ(Save().FifteenPuzlzeNum, c.best);
    Collect();
  }
}

// The time in the scene is the offline page's: t = 600 at a production of P pays
// 600 x 0.3 x P on Collect; 200 seconds close the page in its opening frame.
TEST_F(ArcadeVisit, BackOnMainTheOfflinePagePaysTheTimeSpentInTheScene) {
  const double production = BuyMines();

  Enter();
  ASSERT_TRUE(Answered());  // the entry's upload, whose answer sets the server clock too
  const int entered = Save().LastSavedTimer;
  user->m_Timestamp.SetTime(entered + 600);  // the server's clock, ten minutes on
  QuitFromThePausePanel();
  ASSERT_NE(OfflinePage(), nullptr);
  EXPECT_TRUE(OfflinePage()->activeInHierarchy());
  EXPECT_EQ(Save().IsGameState, GameState::InFifteenPuzlze) << "until the page closes";
  const double gold = Gold();
  Collect();
  EXPECT_TRUE(Playing());
  EXPECT_NEAR(Gold(), gold + 180 * production, 1e-6 * production);

  RunGameSeconds(3);  // past the page's debounce of its collection
  Enter();
  ASSERT_TRUE(Answered());
  user->m_Timestamp.SetTime(Save().LastSavedTimer + 200);
  QuitFromThePausePanel();
  EXPECT_FALSE(OfflinePage()->activeInHierarchy()) << "a short visit is collected at once";
  EXPECT_TRUE(Playing());
}

// The app closed in the scene: the next start-up takes the save uploaded at the entry,
// starts in Empty, and the offline page pays the time since.
TEST_F(ArcadeVisit, ASaveLeftInTheSceneStartsInEmptyAndTheOfflinePagePays) {
  const double production = BuyMines();
  Save().TaskDatas.insert_or_assign(1, TaskData{1, 0, InfoState::N});  // a returning player lands on "Main"
  Enter();
  ASSERT_TRUE(Answered());
  server.now = Save().LastSavedTimer + 600;

  engine::EngineControl::Reset();
  user = nullptr;
  engine::AdScript::Reset();
  PointAppAt(server);
  startup::RegisterGameScenes();
  SignInPlayer(kPlayer);
  engine::SceneManager::LoadScene(startup::kStartGameScene);
  ASSERT_TRUE(RunFramesUntil([] { return Scene() == startup::kMainScene; }));
  SavedData& save = *UserControl::Instance->SData;
  EXPECT_EQ(save.IsGameState, GameState::Empty);
  ASSERT_TRUE(RunFramesUntil([] { return OfflinePage() && OfflinePage()->activeInHierarchy(); }));
  const double gold = UserControl::Instance->GetCoins(CoinType::GoldenCoin);
  Collect();
  EXPECT_EQ(save.IsGameState, GameState::StartGame);
  EXPECT_NEAR(UserControl::Instance->GetCoins(CoinType::GoldenCoin), gold + 180 * production, 1e-6 * production);
}

// The player's way: the panel's play button, a layout three slides from home solved by
// three taps, the game-over panel's button, the score in the save and, back on
// "Main", the offline page of the time spent.
TEST_F(ArcadeVisit, APlayFromThePanelIsCountedAndItsSolveComesBackAsPoints) {
  Save().FifteenPuzlzeScore = 5;
  const int now = user->GetTime();
  EnterFromThePanel();
  EXPECT_EQ(Scene(), kFifteenPuzlzeScene);
  EXPECT_EQ(Save().FifteenPuzlzeScoreDayCount, 1) << "a free play of the day";
  EXPECT_EQ(Save().FifteenPuzlzeScoreDay, ToolsManager::GetDayOfYear());
  EXPECT_EQ(Save().IsGameState, GameState::InFifteenPuzlze);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(ServerCopy().FifteenPuzlzeScoreDayCount, 1) << "the entry's upload carries the play";
  EXPECT_EQ(Save().LastSavedTimer, now);

  SetLayout(FromHome({11, 10, 14}));
  for (int t : {14, 10, 11}) {
    TileNo(t).OnMouseDown();
    runner.RunFor(Tile::kSlideSeconds + 0.05);
  }
  ASSERT_EQ(Manager().Score, 60);
  user->m_Timestamp.SetTime(now + 600);
  ASSERT_TRUE(engine::ui::Input::Click("GameUI/GameOverPanel/View/RetryButton"));
  runner.Frames(3);
  EXPECT_EQ(Scene(), startup::kMainScene);
  EXPECT_EQ(Save().FifteenPuzlzeScore, 65);
  ASSERT_NE(OfflinePage(), nullptr);
  EXPECT_TRUE(OfflinePage()->activeInHierarchy()) << "the time in the scene is paid there";
  Collect();
  EXPECT_TRUE(Playing());

  UIControl::Instance->ViewShow(ViewType::PhilanthropistView);
  EXPECT_EQ(TextAt(engine::GameObject::Find(kPanelEntry + "Button"), "Reward/Text"),
            GameConfig::Instance->m_TextConfig->GetText(TextType::WPText30, 1, 5));
}

TEST_F(ArcadeVisit, APuzzlesReportIsTradedOnThePanel) {
  Save().FifteenPuzlzeScore = 5;
  EnterFromThePanel();
  Manager().Score = 7;
  QuitFromThePausePanel();
  EXPECT_EQ(Save().FifteenPuzlzeScore, 12);
  Collect();
  ASSERT_TRUE(Answered());

  UIControl::Instance->ViewShow(ViewType::PhilanthropistView);
  const int bottles = user->UData.MagicBottle;
  ASSERT_TRUE(engine::ui::Input::PointerDown(kPanelEntry + "Bar/Button"));
  ASSERT_TRUE(engine::ui::Input::PointerUp(kPanelEntry + "Bar/Button"));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Save().FifteenPuzlzeScore, 2);
  EXPECT_EQ(user->UData.MagicBottle, bottles + 5);
  EXPECT_EQ(Save().FifteenPuzlzeScoreDayCount, 1);
}

}  // namespace
}  // namespace fifteen
