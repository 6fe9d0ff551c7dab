// The run's flow: the states, the score and the stored record, the panels, the in-scene
// restart, the way out and the sound player, with and without the main game.
#include <string>
#include <vector>

#include "arcade/TwinBallsFixture.h"
#include "arcade/twinballs/TwinBallsTemplates.h"
#include "core/PlayerStateFixture.h"
#include "platform/engine/Application.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Gyrolet {
namespace {

// Adds a course that ends a run without steering. BlockTheColumn prepares the scene, so it comes
// before Load; RunToGameOver needs a run in progress, so it comes after Play.
class TwinBallsFlow : public TwinBallsTest {
 protected:
  static bool Shown(const char* path) {
    // A path that finds nothing counts as not shown, so a false result holds for a missing object
    // as well as for a hidden one.
    engine::GameObject* object = engine::GameObject::Find(path);
    return object && object->activeInHierarchy();
  }
  // A course whose first obstacle closes the pair's column: the first fall ends the run.
  void BlockTheColumn() {
    // The lambda is stored here and looks for the gate when it runs, so it has to be set before
    // the scene it should change is loaded.
    customize = [] {
      if (engine::GameObject* gate = engine::GameObject::Find("Obstacle Gate")) engine::DestroyImmediate(gate);
      engine::Instantiate(ObstacleTemplate({"Floor", {{"Floor", ObstaclePiece::Kind::Wall, {0, 0, 0}, {12, 0.6f, 1}}}, {}}),
                          {0, kFirstObstacleY, 0}, engine::Quaternion::Identity());
    };
  }
  // Runs until the run is over and its panel shows.
  void RunToGameOver() {
    // A failed ASSERT leaves this helper but not the test that called it, so the test's own
    // expectations still run after a timeout.
    ASSERT_TRUE(runner.RunUntil([] { return Flow().GetGameState() == GameState::GameOver; }, 600));
    runner.RunFor(1.1);
  }
};

TEST_F(TwinBallsFlow, TheRecordIsStoredAtThePointThatPassesItAndEqualRunsLeaveItAndSetNoMarker) {
  engine::PlayerPrefs::SetInt(ScoreManager::kHighScoreKey, 2);
  Load();
  ScoreManager& score = Score();
  EXPECT_EQ(score.HighScore, 2) << "read when the keeper resets";
  std::vector<int> raised;
  // The lambda refers to the local vector and the event outlives the test, so the listener is
  // removed under the same key further down.
  ScoreManager::HighscoreUpdated.Add(this, [&](int v) { raised.push_back(v); });
  struct Step {
    int score;
    bool marker;
    int stored;
  };
  // With a record of 2, the points 1 and 2 change nothing, since 2 merely equals it. Point 3
  // passes it, sets the marker and is stored at once; point 4 is stored in turn, not at the end of
  // the run.
  const Step steps[] = {{1, false, 2}, {2, false, 2}, {3, true, 3}, {4, true, 4}};
  for (const Step& step : steps) {
    score.AddScore(1);
    EXPECT_EQ(score.Score, step.score);
    EXPECT_EQ(score.HasNewHighScore, step.marker) << step.score;
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ScoreManager::kHighScoreKey), step.stored) << step.score;
  }
  EXPECT_EQ(raised, (std::vector<int>{3, 4}));
  ScoreManager::HighscoreUpdated.Remove(this);
  score.UpdateHighScore(1);
  EXPECT_EQ(score.HighScore, 4) << "a lower value is no record";
}

TEST_F(TwinBallsFlow, ARunThatOnlyEqualsTheRecordShowsNoMarkerOnTheGameOverPanel) {
  engine::PlayerPrefs::SetInt(ScoreManager::kHighScoreKey, 1);
  BlockTheColumn();
  Load();
  Play();
  Score().AddScore(1);  // equal to the record
  RunToGameOver();
  EXPECT_TRUE(Shown("Canvas/ButtonRestart"));
  EXPECT_FALSE(Shown("Canvas/NewBestScore"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(ScoreManager::kHighScoreKey), 1);
}

TEST_F(TwinBallsFlow, SettingTheStateItHoldsRaisesNothingAndAChangeRaisesNewThenOld) {
  Load();
  std::vector<std::pair<GameState, GameState>> changes;
  GameManager::GameStateChanged.Add(this, [&](GameState now, GameState old) { changes.emplace_back(now, old); });
  ASSERT_EQ(Flow().GetGameState(), GameState::Prepare);
  // The state is already Prepare, so neither this call nor PrepareGame may reach the listeners;
  // raising again would repeat whatever they do on a change.
  Flow().SetGameState(GameState::Prepare);
  Flow().PrepareGame();
  EXPECT_TRUE(changes.empty());
  Flow().SetGameState(GameState::Playing);
  EXPECT_EQ(changes, (std::vector<std::pair<GameState, GameState>>{{GameState::Playing, GameState::Prepare}}));
  GameManager::GameStateChanged.Remove(this);
}

TEST_F(TwinBallsFlow, TheStartPanelWaitsForThePlayControlAndTheRunStartsAtTheEndOfThatFrame) {
  Load();
  EXPECT_TRUE(Shown("Canvas/StartPanel"));
  EXPECT_TRUE(Shown("Canvas/Header"));
  EXPECT_FALSE(Shown("Canvas/Score"));
  EXPECT_FALSE(Shown("Canvas/ButtonRestart"));
  EXPECT_EQ(engine::Application::State().targetFrameRate, 30);
  runner.RunFor(1);
  const float floating = PairY();
  EXPECT_EQ(floating, 2) << "the pair floats until the run starts";
  EXPECT_EQ(Flow().GetGameState(), GameState::Prepare);
  Play();
  EXPECT_EQ(Flow().GetGameState(), GameState::Playing);
  EXPECT_FALSE(Shown("Canvas/StartPanel"));
  EXPECT_TRUE(Shown("Canvas/Score"));
  EXPECT_EQ(PlaysOf("background"), 1);
  runner.RunFor(0.5);
  EXPECT_LT(PairY(), floating) << "it falls without a tap";
}

// Notes, at the end of each frame, whether the start panel shows and in which state the run is.
struct PanelProbe : engine::Component {
  std::vector<std::pair<bool, GameState>>* frames = nullptr;
  void LateUpdate() override {
    engine::GameObject* start = engine::GameObject::Find("Canvas/StartPanel");
    // The state is noted before the run starts at the frame's end, which is how a first frame can
    // read Prepare although the state is Playing once the step returns.
    frames->emplace_back(start && start->activeInHierarchy(), GameManager::Instance->GetGameState());
  }
};

TEST_F(TwinBallsFlow, AfterAnInSceneRestartTheStartPanelShowsOneFrameAndTheNewPairFallsUntapped) {
  std::vector<std::pair<bool, GameState>> frames;
  Load();
  Play();
  runner.RunFor(0.3);
  Score().AddScore(3);
  CoinManager::Instance->AddCoins(5);
  // Set after the first Load, so the probe exists in the reloaded scene alone and frames[0] is
  // that scene's first frame.
  customize = [&] { engine::GameObject::Create("Probe")->AddComponent<PanelProbe>()->frames = &frames; };
  Flow().RestartGame(0);
  // The call itself raises the flag, before the old scene goes. Being static, it survives the
  // reload, and it is down again once the new scene has started its run.
  EXPECT_TRUE(GameManager::isRestart);
  runner.Step();  // the call is due in the next frame, the reload at its end
  runner.Step();  // the new scene's first frame
  ASSERT_GE(frames.size(), 1u);
  EXPECT_EQ(frames[0], (std::pair{true, GameState::Prepare})) << "the start panel for the first frame";
  EXPECT_EQ(Flow().GetGameState(), GameState::Playing) << "the run started at that frame's end";
  EXPECT_FALSE(GameManager::isRestart);
  EXPECT_EQ(Score().Score, 0);
  EXPECT_EQ(CoinManager::Instance->Coins, 0) << "coins are gone at the next load";
  ASSERT_NE(Pair(), nullptr);
  runner.Step();
  EXPECT_EQ(frames.back(), (std::pair{false, GameState::Playing}));
  EXPECT_TRUE(Pair()->isAlive) << "the new pair heard the run start";
  runner.RunFor(0.5);
  EXPECT_LT(PairY(), 2);
}

TEST_F(TwinBallsFlow, TheGameOverPanelFollowsTheGameOverByOneSecond) {
  BlockTheColumn();
  Load();
  Play();
  // GameCount is static and may carry runs from before, so the test compares with the value it
  // finds.
  const int runs = GameManager::GameCount;
  ASSERT_TRUE(runner.RunUntil([] { return Flow().GetGameState() == GameState::GameOver; }, 600));
  EXPECT_EQ(GameManager::GameCount, runs + 1);
  EXPECT_EQ(PlaysOf("gameOver"), 1);
  EXPECT_FALSE(engine::GameObject::Find("Music")->GetComponent<engine::AudioSource>()->isPlaying())
      << "the music stopped";
  EXPECT_NE(engine::GameObject::Find("Die Effect"), nullptr);
  // Waiting 0.9 and then 0.2 more seconds puts the checks at 0.9 and 1.1, on either side of the
  // one-second delay.
  runner.RunFor(0.9);
  EXPECT_FALSE(Shown("Canvas/ButtonRestart"));
  runner.RunFor(0.2);
  EXPECT_TRUE(Shown("Canvas/ButtonRestart"));
  EXPECT_TRUE(Shown("Canvas/Score"));
  EXPECT_FALSE(Shown("Canvas/StartPanel"));
  EXPECT_EQ(Score().Score, 0);
}

TEST_F(TwinBallsFlow, WithoutTheMainGameTheRestartControlStaysAndBothSoundsReadOff) {
  BlockTheColumn();
  Load();
  SoundManager& sound = *SoundManager::Instance;
  EXPECT_TRUE(sound.IsMusicOff());
  EXPECT_TRUE(sound.IsSoundOff());
  EXPECT_TRUE(sound.bgmSource->mute);
  EXPECT_TRUE(sound.sfxSource->mute);
  EXPECT_EQ(sound.bgmSource->volume(), 1) << "the volume stays as the scene set it";
  // The default passed is 1, so reading 0 proves that the preference was written and is not just
  // absent.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SoundManager::kMusicPreference, 1), 0);
  Play();
  RunToGameOver();
  EXPECT_TRUE(engine::ui::Input::Click("Canvas/ButtonRestart"));
  runner.Step();
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), kTwinBallsScene);
  EXPECT_FALSE(engine::SceneManager::IsLoadPending());
}

// The game with the main game's player state: its settings and its score record.
class TwinBallsWithMainGame : public TwinBallsFlow {
 protected:
  void SetUp() override {
    TwinBallsFlow::SetUp();
    CreateGameConfig();
    user = CreatePlayerStateWithNewGame();
    // Load switches scenes, and the player state has to outlive the switch for the game to read
    // its settings and report to it.
    engine::DontDestroyOnLoad(&user->gameObject());
    engine::SceneManager::Register("Main", [] {});
  }
  UserControl* user = nullptr;
};

TEST_F(TwinBallsWithMainGame, TheRestartControlReportsTheRunToTheMainGameAndGoesBack) {
  BlockTheColumn();
  // Values other than 0 tell a report that adds 0 from one that overwrites: 5 + 0 stays 5, and 4
  // is not lowered to 0.
  user->SData->TwinBallsScore = 5;
  user->SData->TwinBallsNum = 4;
  Load();
  Play();
  RunToGameOver();
  ASSERT_TRUE(engine::ui::Input::Click("Canvas/ButtonRestart"));
  EXPECT_EQ(user->SData->TwinBallsScore, 5) << "no obstacle passed reports 0";
  EXPECT_EQ(user->SData->TwinBallsNum, 4);
  runner.Step();
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Main");
}

TEST_F(TwinBallsWithMainGame, TheMainGamesSettingsSwitchTheSourcesAndTheTogglesDecideFromThem) {
  struct Case {
    int music, click, volume;
    bool musicMuted, effectsMuted;
  };
  // A music or click setting of 0 means on, and the nonzero values used here, 1 and 3, mute. The
  // volume is a percentage, so 40 becomes 0.4, and a muted source still receives it: in the second
  // case the music is muted at 1.0.
  const Case cases[] = {{0, 0, 40, false, false}, {1, 0, 100, true, false}, {0, 3, 70, false, true}};
  for (const Case& c : cases) {
    user->SetSettingsByType(SettingType::BGMusic, c.music);
    user->SetSettingsByType(SettingType::ClickMusic, c.click);
    user->SetSettingsByType(SettingType::VolumeMusic, c.volume);
    Load();
    SoundManager& sound = *SoundManager::Instance;
    EXPECT_EQ(sound.bgmSource->mute, c.musicMuted) << c.music;
    EXPECT_EQ(sound.sfxSource->mute, c.effectsMuted) << c.click;
    EXPECT_EQ(sound.specialSfxSource->mute, c.effectsMuted);
    EXPECT_DOUBLE_EQ(sound.bgmSource->volume(), c.volume / 100.0);
    EXPECT_DOUBLE_EQ(sound.sfxSource->volume(), c.volume / 100.0);
  }
  // The main game's music is off (the last case had it on): each press switches it on.
  user->SetSettingsByType(SettingType::BGMusic, 1);
  SoundManager& sound = *SoundManager::Instance;
  // Two presses tell deciding from flipping: a toggle that flipped its own state would mute the
  // music again on the second press.
  for (int press = 0; press < 2; ++press) {
    ASSERT_TRUE(engine::ui::Input::Click("Canvas/StartPanel/ButtonMusic"));
    EXPECT_FALSE(sound.bgmSource->mute) << press;
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SoundManager::kMusicPreference), 1);
  }
  EXPECT_EQ(user->GetSettingsByType(SettingType::BGMusic), 1) << "the main game's setting is never written";
}

TEST_F(TwinBallsWithMainGame, SwitchingMusicOnTwiceRaisesItsEventAtMostOnce) {
  Load();
  SoundManager& sound = *SoundManager::Instance;
  std::vector<bool> raised;
  SoundManager::MusicStatusChanged.Add(this, [&](bool on) { raised.push_back(on); });
  sound.SetMusicOn(false);
  sound.SetMusicOn(true);
  sound.SetMusicOn(true);
  sound.SetMusicOn(false);
  sound.SetMusicOn(false);
  // Five calls give three events: the second true and the last false repeat the state held and
  // raise nothing.
  EXPECT_EQ(raised, (std::vector<bool>{false, true, false}));
  SoundManager::MusicStatusChanged.Remove(this);
}

TEST_F(TwinBallsWithMainGame, AnEighthOverlappingCopyIsSkippedAndTheNthPlaysAtOneNth) {
  user->SetSettingsByType(SettingType::ClickMusic, 0);
  user->SetSettingsByType(SettingType::VolumeMusic, 100);
  Load();
  SoundManager& sound = *SoundManager::Instance;
  engine::AudioLog::Clear();
  // No frame runs between the calls, so no copy ends and all eight overlap.
  for (int copy = 0; copy < 8; ++copy) sound.PlayEffect(sound.coin);
  std::vector<double> volumes;
  for (const auto& play : engine::AudioLog::Plays()) volumes.push_back(play.volume);
  ASSERT_EQ(volumes.size(), 7u);
  // The first copy plays at 1, the second at 0.5 and the seventh at about 0.143, so stacked copies
  // do not add up at full loudness.
  for (std::size_t n = 0; n < volumes.size(); ++n) EXPECT_NEAR(volumes[n], 1.0 / static_cast<double>(n + 1), 1e-6);
  EXPECT_EQ(sound.coin.simultaneousPlayCount, 7);
  // A copy stops counting after 0.7 * 0.4 = 0.28 seconds; the extra 0.05 leaves room for the
  // length of a frame.
  runner.RunFor(0.7 * 0.4 + 0.05);  // 0.7 of the clip's length
  EXPECT_EQ(sound.coin.simultaneousPlayCount, 0);
  sound.PlayEffect(sound.coin);
  EXPECT_NEAR(engine::AudioLog::Plays().back().volume, 1, 1e-6);
}

}  // namespace
}  // namespace Gyrolet
