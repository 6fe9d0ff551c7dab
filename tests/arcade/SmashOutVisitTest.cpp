// SmashOut visited from "Main" against the local game server: the entry through the
// arcade state and through the ad-rewards panel's play button, the main game's sound
// settings on the scene's two sources, the score reported on the way out from each
// view and traded on the panel, and the main field's 2D gravity given back.
#include <gtest/gtest.h>

#include "SmashOutFixture.h"
#include "core/world/FieldTemplates.h"
#include "core/world/MonsterFlyingController.h"
#include "platform/physics/Physics2D.h"
#include "smallgames/SmallGamesFixture.h"
#include "smallgames/core/GameOffLineView.h"
#include "ui/PhilanthropistView.h"
#include "ui/SettingsView.h"

namespace smashout {
namespace {

class SmashOutVisit : public SmallGamesTest, public SmashOutPlayer {
 protected:
  void SetUp() override {
    SmallGamesTest::SetUp();
    engine::PlayerPrefs::DeleteAll();
    Games();
    LoadMain();
    Collect();
  }

  static std::string Scene() { return engine::SceneManager::GetActiveSceneName(); }
  static std::string Entry() { return "UIControl/PhilanthropistView/View/Scroll View/Viewport/Content/SmashOut/"; }

  // The arcade state as the ad-rewards panel's play sets it, then the frames until the
  // first row waits.
  void Enter() {
    user->SetGameState(GameState::InSmashOut);
    SmashOutPlayer::runner.Step();
    ASSERT_EQ(Scene(), kSmashOutScene);
    UntilTheRowWaits();
  }
  // The panel's play button, then the same frames.
  void EnterFromThePanel() {
    UIControl::Instance->ViewShow(ViewType::PhilanthropistView);
    ASSERT_TRUE(engine::ui::Input::Click(Entry() + "Button"));
    SmashOutPlayer::runner.Step();
    ASSERT_EQ(Scene(), kSmashOutScene);
    UntilTheRowWaits();
  }
  // The way out at path, then the frames until "Main" had its first frame.
  void LeaveBy(const std::string& path) {
    TapButton(path);
    SmashOutPlayer::runner.Frames(3);
    ASSERT_EQ(Scene(), startup::kMainScene);
    Collect();
  }
  // A row in play survived on its safe column.
  void Survive() {
    ASSERT_TRUE(RunUntilState(GameState4::PLAYING));
    PlayRowOn(Game().indexShorterSmasher);
    ASSERT_EQ(State(), GameState4::CREATINGSCENE);
  }
  // A row in play whose drop is taken off the safe column.
  void Lose() {
    ASSERT_TRUE(RunUntilState(GameState4::PLAYING));
    PlayRowOn(Game().indexShorterSmasher == 0 ? 1 : 0);
    ASSERT_EQ(State(), GameState4::GAMEOVER);
  }
};

TEST_F(SmashOutVisit, TheMainGamesSettingsMuteTheMusicAndTheEffectsSourceAndSetBothVolumes) {
  struct Case {
    int music, effects;
  };
  for (const Case& c : {Case{1, 0}, Case{0, 1}}) {
    SCOPED_TRACE(c.music);
    user->SetSettingsByType(SettingType::BGMusic, c.music);
    user->SetSettingsByType(SettingType::ClickMusic, c.effects);
    user->SetSettingsByType(SettingType::VolumeMusic, 40);
    Enter();
    const AudioManager& audio = *AudioManager::Instance;
    EXPECT_EQ(audio.musicSource->mute, c.music != 0);
    EXPECT_EQ(audio.efxSource->mute, c.effects != 0);
    EXPECT_DOUBLE_EQ(audio.musicSource->volume(), 0.4);
    EXPECT_DOUBLE_EQ(audio.efxSource->volume(), 0.4);
    EXPECT_FALSE(audio.IsMusicMute()) << "the scene's own switches stay as stored";
    LeaveBy("SmashOutUI/MainMenu/ExitButton");
  }
  EXPECT_EQ(user->GetSettingsByType(SettingType::BGMusic), 0) << "never written back";
}

// From the panel's play button: three rows survived by moving onto the safe column,
// then a drop taken elsewhere; the points the visit brought are traded on the panel.
TEST_F(SmashOutVisit, AVisitOfThreeSurvivedRowsReportsThreeOnTheWayOutFromTheGameOverPanel) {
  Save().SmashOutScore = 10;
  Save().SmashOutSum = 10;
  Save().SmashOutNum = 2;
  EnterFromThePanel();
  EXPECT_EQ(Save().IsGameState, GameState::InSmashOut);
  EXPECT_EQ(Save().SmashOutScoreDayCount, 1) << "a free play of the day";
  StartWith(kRightX);
  for (int row = 0; row < 3; ++row) Survive();
  Lose();
  EXPECT_EQ(Score().currentScore, 3);
  EXPECT_EQ(Label(Score().currentScoreGameOverLabel), "本局积分：3");
  LeaveBy("SmashOutUI/GameOverPanel/ExitButton");
  EXPECT_EQ(Save().SmashOutScore, 13);
  EXPECT_EQ(Save().SmashOutSum, 13);
  EXPECT_EQ(Save().SmashOutNum, 3);

  ASSERT_TRUE(Answered());
  UIControl::Instance->ViewShow(ViewType::PhilanthropistView);
  const int bottles = user->UData.MagicBottle;
  ASSERT_TRUE(engine::ui::Input::PointerDown(Entry() + "Bar/Button"));
  ASSERT_TRUE(engine::ui::Input::PointerUp(Entry() + "Bar/Button"));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Save().SmashOutScore, 3);
  EXPECT_EQ(user->UData.MagicBottle, bottles + 2) << "SmashOut's 10 points buy 2 bottles";
}

TEST_F(SmashOutVisit, LeavingAfterTheMenuReportsZeroAndAfterARestartTheNewGamesPoints) {
  Enter();
  StartWith(kRightX);
  Survive();
  Lose();
  TapButton("SmashOutUI/GameOverPanel/View/MenuButton");
  LeaveBy("SmashOutUI/MainMenu/ExitButton");
  EXPECT_EQ(Save().SmashOutScore, 0);
  EXPECT_EQ(Save().SmashOutNum, 0);

  RunGameSeconds(3);
  Enter();
  StartWith(kRightX);
  Survive();
  Survive();
  Lose();
  TapButton("SmashOutUI/GameOverPanel/View/RestartButton");
  Survive();
  ASSERT_TRUE(RunUntilState(GameState4::PLAYING));
  LeaveBy("SmashOutUI/PlayView/TopBar/ExitButton");
  EXPECT_EQ(Save().SmashOutScore, 1);
  EXPECT_EQ(Save().SmashOutSum, 1);
}

TEST_F(SmashOutVisit, AfterAVisitMainHasItsFormerGravityAndADeadFlyerFalls) {
  const engine::Vector2 gravity = engine::Physics2D::gravity();
  ASSERT_NE(gravity.y, 0);
  Enter();
  EXPECT_EQ(engine::Physics2D::gravity(), (engine::Vector2{0, 0}));
  LeaveBy("SmashOutUI/MainMenu/ExitButton");
  EXPECT_EQ(engine::Physics2D::gravity(), gravity);
  EXPECT_EQ(engine::Application::State().targetFrameRate, SettingsView::kFrameRates[Save().SettingsFpsUnits])
      << "Main's first frame applies the stored frame rate";

  engine::GameObject* bat = engine::Instantiate(world::MonsterBody("PF Bat - Black"), nullptr);
  bat->transform().localPosition = {0, 5, -3};
  bat->GetComponent<MonsterFlyingController>()->SetIsDead(true);
  SmallGamesTest::runner.RunFor(0.5);
  EXPECT_LT(bat->transform().position().y, 4);
}

}  // namespace
}  // namespace smashout
