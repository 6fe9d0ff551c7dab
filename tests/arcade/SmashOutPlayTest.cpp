// Playing SmashOut without the main game: presses on the two halves, the press that
// starts play from the menu, presses on buttons, the score and the best score, the
// countdown, the restart and the way back to the menu, the sound switches, and the
// way out that stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SmashOutFixture.h"
#include "platform/engine/Animator.h"
#include "platform/ui/Image.h"

namespace smashout {
namespace {

// Scene paths rather than objects, since TapButton and SwitchPicture each look the button up anew,
// so both names stay valid after a scene has been loaded again.
constexpr const char* kMusicSwitch = "SmashOutUI/MainMenu/View/MusicButton";
constexpr const char* kEffectsSwitch = "SmashOutUI/MainMenu/View/EfxButton";

class SmashOutPlay : public SmashOutTest {
 protected:
  // Mute settings and the best score are kept in the preferences, so without this one test's
  // switches would silence the next one's sounds.
  void SetUp() override { engine::PlayerPrefs::DeleteAll(); }
  // A row of six, the safe column 2 and the disc on column `disc`, waiting in MENU.
  void WaitingRow(int disc) {
    // The draws are taken in the order column count, safe column, disc column. They must be
    // scripted before the load, because the scene's first frames already build the row from them.
    engine::Random::ScriptInts({6, 2, disc});
    LoadSmashOut();
    UntilTheRowWaits();
    // Drops the sounds of loading and of the rising row, so a test counts just what its own
    // presses cause.
    engine::AudioLog::Clear();
  }
  static int Clicks() {
    int clicks = 0;
    // The comparison adds 1 or 0, so other effects such as "Slide" are passed over.
    for (const std::string& clip : Effects()) clicks += clip == "ButtonClick";
    return clicks;
  }
  static const engine::Sprite* SwitchPicture(const char* path) {
    return engine::GameObject::Find(path)->GetComponent<engine::ui::Image>()->sprite;
  }
};

TEST_F(SmashOutPlay, ThePressThatStartsPlayFromTheMenuIsAlsoAMoveTowardItsHalf) {
  WaitingRow(3);
  // Press without the release: the checks below see that the start and the move from column 3 to 4
  // come with the press itself.
  Press(kRightX);
  EXPECT_EQ(State(), GameState4::PLAYING);
  EXPECT_EQ(Game().currentPosition, 4);
  EXPECT_NEAR(DiscAt().x, ColumnX(4), 1e-5);
  EXPECT_EQ(Played("MusicSource").back(), "GameMusic");
  EXPECT_EQ(Clicks(), 2) << "play starts, the disc moves";
  Release();
  EXPECT_FALSE(Ui().mainMenuGui->activeSelf()) << "the menu left with the first press";
}

TEST_F(SmashOutPlay, APressOnTheEdgeColumnsHalfNeitherMovesNorSoundsAndHoldingMovesOnce) {
  struct Case {
    int disc;
    float x;
    int first;  // the column after the press that starts play
  };
  // Six columns are numbered 0 to 5. The starting press itself takes the disc from 4 to 5, or from
  // 1 to 0, so the next press on that half has nowhere to go.
  for (const Case& c : {Case{4, kRightX, 5}, Case{1, kLeftX, 0}}) {
    SCOPED_TRACE(c.disc);
    WaitingRow(c.disc);
    StartWith(c.x);
    ASSERT_EQ(Game().currentPosition, c.first);
    // Forgets the clicks of the starting press; the zero expected below then belongs to the press
    // at the edge alone.
    engine::AudioLog::Clear();
    Press(c.x);  // toward the edge it stands on
    runner.Frames(10);  // held
    Release();
    EXPECT_EQ(Game().currentPosition, c.first);
    EXPECT_EQ(Clicks(), 0);
    EXPECT_NEAR(DiscAt().x, ColumnX(c.first), 1e-5);
  }

  const float away = kLeftX;  // from column 0 now: the right half
  Press(kRightX);
  runner.Frames(10);
  EXPECT_EQ(Game().currentPosition, 1) << "held: one column";
  Release();
  Press(kRightX);
  EXPECT_EQ(Game().currentPosition, 2) << "a new press, a new column";
  Release();
  Tap(away);
  EXPECT_EQ(Game().currentPosition, 1);
  // The log was last cleared in the loop's second case, so these are the moves 0 to 1, 1 to 2 and
  // 2 to 1; the ten held frames added none.
  EXPECT_EQ(Clicks(), 3);
}

TEST_F(SmashOutPlay, PressesWhileTheSmashersMoveDoNotMoveTheDisc) {
  WaitingRow(3);
  StartWith(kLeftX);  // onto the safe column 2
  ASSERT_TRUE(RunUntilState(GameState4::MOVINGSMASHERS));
  engine::AudioLog::Clear();
  // A right tap and a left tap would cancel out and leave the disc on column 2 even if both were
  // obeyed. The click count of zero is what shows that neither was.
  Tap(kRightX);
  Tap(kLeftX);
  EXPECT_EQ(State(), GameState4::MOVINGSMASHERS);
  EXPECT_EQ(Game().currentPosition, 2);
  EXPECT_EQ(Clicks(), 0);
}

TEST_F(SmashOutPlay, APressOnASwitchOrTheWayOutNeitherMovesTheDiscNorStartsPlay) {
  WaitingRow(3);
  // Kept to compare the whole position after the three buttons: a press that reached the game
  // would have started play and shifted the disc.
  const engine::Vector3 disc = DiscAt();
  TapButton(kMusicSwitch);
  TapButton("SmashOutUI/MainMenu/ExitButton");  // without the main game it stays
  TapButton(kEffectsSwitch);
  EXPECT_EQ(State(), GameState4::MENU);
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), kSmashOutScene);
  EXPECT_EQ(DiscAt(), disc);

  StartWith(kRightX);
  ASSERT_EQ(Game().currentPosition, 4);
  TapButton("SmashOutUI/PlayView/TopBar/ExitButton");
  EXPECT_EQ(Game().currentPosition, 4);
  EXPECT_EQ(State(), GameState4::PLAYING);
  Tap(kLeftX);
  EXPECT_EQ(Game().currentPosition, 3) << "the button's press left the disc free to move";
}

TEST_F(SmashOutPlay, TheBestScoreIsStoredAtStartUpAndAtEveryGameOverAndOnlyRises) {
  LoadSmashOut();
  EXPECT_TRUE(engine::PlayerPrefs::HasKey(ScoreManager::kHighScoreKey));
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(ScoreManager::kHighScoreKey, -1), 0);
  EXPECT_EQ(Label(Score().scoreLabel), "本局积分：0");

  engine::PlayerPrefs::SetInt(ScoreManager::kHighScoreKey, 7);
  struct Case {
    int score, best;
  };
  for (const Case& c : {Case{2, 7}, Case{9, 9}}) {
    SCOPED_TRACE(c.score);
    // The stored preferences outlive this reset, which is how the fresh scene comes to read the 7.
    engine::EngineControl::Reset();
    WaitingRow(0);
    EXPECT_EQ(Score().highScore, 7);
    StartWith(kRightX);  // column 1, off the safe column
    // Set by hand in place of survived rows. It has to happen before the drop, since the game over
    // compares this score with the best: 2 leaves 7 standing, 9 replaces it.
    Score().currentScore = c.score;
    Drop();
    ASSERT_EQ(State(), GameState4::GAMEOVER);
    EXPECT_EQ(Score().highScore, c.best);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ScoreManager::kHighScoreKey), c.best);
    EXPECT_EQ(Label(Score().highScoreGameOverLabel), "最高积分：" + std::to_string(c.best));
    EXPECT_EQ(Label(Score().currentScoreGameOverLabel), "本局积分：" + std::to_string(c.score));
    // Puts the 7 back so that a case starts from the same best score whatever the one before it
    // stored.
    engine::PlayerPrefs::SetInt(ScoreManager::kHighScoreKey, 7);
  }
}

TEST_F(SmashOutPlay, TheCountdownShowsFiveThenEachSecondAndEndsTheGameAtSixSeconds) {
  WaitingRow(3);
  StartWith(kLeftX);
  // Stops the game manager's routines only; the countdown belongs to the score manager and is
  // started by hand below.
  Game().StopAllCoroutines();  // no drop: the countdown alone ends this game
  EXPECT_FALSE(Score().timeLabel->enabled()) << "switched off when the scene is made";
  Score().StartGame();
  // The first entry is read before any time passes and carries the unit; the six that follow are
  // read a second apart, which makes seven labels.
  std::vector<std::string> shown{Label(Score().timeLabel)};
  for (int second = 1; second <= 6; ++second) {
    runner.RunFor(1);
    shown.push_back(Label(Score().timeLabel));
    // The sixth second is left out because the game over arrives with it.
    if (second < 6) {
      EXPECT_EQ(State(), GameState4::PLAYING) << second;
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5秒", "5", "4", "3", "2", "1", "0"}));
  EXPECT_EQ(State(), GameState4::GAMEOVER);
}

TEST_F(SmashOutPlay, TheRestartPlaysANewGameAndTheMenuWaitsWithANewRowBothFromZero) {
  WaitingRow(3);
  StartWith(kRightX);
  Drop();
  ASSERT_EQ(State(), GameState4::GAMEOVER);
  // A score other than zero, without which the check for 0 after the restart would prove nothing.
  Score().currentScore = 4;

  TapButton("SmashOutUI/GameOverPanel/View/RestartButton");
  EXPECT_EQ(State(), GameState4::GAMEOVER) << "under the overlay for 0.6 s";
  const engine::Animator* overlay = Game().gameOverlay->GetComponent<engine::Animator>();
  EXPECT_TRUE(overlay->IsInState(0, "GameOverlayShow"));
  runner.RunFor(GameManager4::kRestartSeconds);
  EXPECT_FALSE(Ui().gameOverGui->activeSelf());
  EXPECT_EQ(Score().currentScore, 0);
  EXPECT_EQ(Label(Score().scoreLabel), "本局积分：0");
  ASSERT_TRUE(RunUntilState(GameState4::PLAYING)) << "the new row goes into play by itself";
  EXPECT_TRUE(overlay->IsInState(0, "GameOverlayHide"));
  EXPECT_TRUE(Game().player->GetComponent<engine::SpriteRenderer>()->enabled());

  // The restarted row is drawn at random, so the losing column is worked out from it: the one
  // after the safe column, wrapping round at the end. With six columns and the safe one 5, that is
  // (5 + 1) % 6 = 0.
  Steer((Game().indexShorterSmasher + 1) % Game().numOfSmashers);
  Drop();
  ASSERT_EQ(State(), GameState4::GAMEOVER);
  TapButton("SmashOutUI/GameOverPanel/View/MenuButton");
  EXPECT_EQ(State(), GameState4::MENU);
  EXPECT_TRUE(Ui().mainMenuGui->activeSelf());
  EXPECT_FALSE(Ui().gameOverGui->activeSelf());
  EXPECT_EQ(Score().currentScore, 0);
  EXPECT_FALSE(Ui().clicked) << "the release of the menu's press was seen";
  runner.RunFor(GameManager4::kRestartSeconds);
  UntilTheRowWaits();
  // Two more seconds beyond the row's arrival, to tell a row that waits from one that would go
  // into play a little later by itself.
  runner.RunFor(2);
  EXPECT_EQ(State(), GameState4::MENU) << "the new row waits for a press";
  StartWith(kLeftX);
}

TEST_F(SmashOutPlay, TheSwitchesStoreTheirSettingsShowTheirPicturesAndSilenceTheirSound) {
  WaitingRow(3);
  EXPECT_EQ(SwitchPicture(kMusicSwitch)->name(), "MusicOn");
  EXPECT_EQ(SwitchPicture(kEffectsSwitch)->name(), "EfxOn");
  // This reference belongs to the first scene. After the reset below, the source is asked for
  // through Instance again.
  const engine::AudioSource& music = *AudioManager::Instance->musicSource;
  EXPECT_TRUE(music.isPlaying());

  TapButton(kMusicSwitch);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(AudioManager::kMuteMusicKey, -1), 1);
  EXPECT_EQ(SwitchPicture(kMusicSwitch)->name(), "MusicOff");
  EXPECT_FALSE(music.isPlaying());
  TapButton(kEffectsSwitch);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(AudioManager::kMuteEfxKey, -1), 1);
  EXPECT_EQ(SwitchPicture(kEffectsSwitch)->name(), "EfxOff");
  // The order of the taps matters: the music switch is tapped while effects are still on and
  // clicks, then the tap that turns the effects off adds nothing.
  EXPECT_EQ(Effects(), (std::vector<std::string>{"ButtonClick"})) << "the music switch's click only";

  StartWith(kRightX);
  Drop();
  // The log has not been cleared since the row waited, so the one effect is still that earlier
  // click: neither the start, the move nor the game over added a sound.
  EXPECT_TRUE(Effects().size() == 1 && Played("MusicSource").empty()) << "muted: nothing plays";

  // The next visit reads them; switching back stores 0 and plays the menu's music.
  engine::EngineControl::Reset();
  WaitingRow(3);
  EXPECT_EQ(SwitchPicture(kMusicSwitch)->name(), "MusicOff");
  EXPECT_EQ(SwitchPicture(kEffectsSwitch)->name(), "EfxOff");
  EXPECT_FALSE(AudioManager::Instance->musicSource->isPlaying());
  TapButton(kMusicSwitch);
  TapButton(kEffectsSwitch);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(AudioManager::kMuteMusicKey, -1), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(AudioManager::kMuteEfxKey, -1), 0);
  EXPECT_EQ(Played("MusicSource"), (std::vector<std::string>{"MenuMusic"}));
  // The reverse of the first visit: the music switch is tapped with the effects still off and
  // stays silent, so the single click comes from the effects switch.
  EXPECT_EQ(Effects(), (std::vector<std::string>{"ButtonClick"}));
}

}  // namespace
}  // namespace smashout
