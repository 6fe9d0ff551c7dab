// Playing the fifteen puzzle in its scene, without the main game: taps on tiles, the
// clock, pause and resume, the solve with its score and best time, the restart, and
// the exit that stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FifteenPuzzleFixture.h"
#include "platform/engine/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Input.h"

namespace fifteen {
namespace {

// Three slides from home: the gap went up, left and down; tiles 14, 10 and 11
// slide home in that order.
const std::vector<int> kThreeFromHome = {11, 10, 14};

class FifteenPlay : public FifteenPuzzleTest {
 protected:
  void SetUp() override {
    FifteenPuzzleTest::SetUp();
    SetLayout(FromHome(kThreeFromHome));
  }
  void SolveThreeFromHome() {
    for (int t : {14, 10, 11}) SlideTile(t);
  }
  static bool Click(const char* path) { return engine::ui::Input::Click(std::string("GameUI/") + path); }
  static bool Shown(const char* path) { return engine::GameObject::Find(std::string("GameUI/") + path) != nullptr; }
};

TEST_F(FifteenPlay, ATapBesideTheGapSlidesTheTileAndStartsTheClockATapAwayOnlySounds) {
  TapTile(0);  // far from the gap
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"UnmovableTile"});
  EXPECT_FALSE(Manager().isStarted);
  runner.RunFor(1);
  EXPECT_EQ(ClockShown(), "00:00:00");

  engine::AudioLog::Clear();
  const Grid::Cells before = Board().indexes;
  SlideTile(14);
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"MoveableTile"});
  EXPECT_TRUE(Manager().isStarted);
  EXPECT_EQ(Board().indexes[14], 14);
  EXPECT_EQ(Board().indexes[Constants::EMPTY], before[14]);
  EXPECT_TRUE(BoardIsWhole());
  // The gap is in cell 10 now: tile 6 above it, 14 below, 9 left and 10 right of it.
  EXPECT_EQ(TileNo(6).moveable, (engine::Vector2{0, -1}));
  EXPECT_EQ(TileNo(14).moveable, (engine::Vector2{0, 1}));
  EXPECT_EQ(TileNo(9).moveable, (engine::Vector2{1, 0}));
  EXPECT_EQ(TileNo(10).moveable, (engine::Vector2{-1, 0}));
  EXPECT_EQ(TileNo(0).moveable, (engine::Vector2{0, 0}));
}

TEST_F(FifteenPlay, TapsWhileATileSlidesOrWhilePausedAreIgnored) {
  TapTile(14);
  runner.Step();
  TapTile(13);  // beside the gap too until the slide ends
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"MoveableTile"});
  runner.RunFor(0.3);
  EXPECT_EQ(Board().indexes[13], 13) << "tile 13 stayed";
  EXPECT_TRUE(BoardIsWhole());

  ASSERT_TRUE(Click("TopBar/PauseButton"));
  engine::AudioLog::Clear();
  TileNo(10).OnMouseDown();  // beside the gap now; the pause panel covers it, and the game refuses it too
  runner.RunFor(0.3);
  EXPECT_TRUE(SoundsPlayed().empty());
  EXPECT_EQ(Board().indexes[10], 11);
}

// A resume while a slide is frozen leaves the tiles moving: a tile beside the old gap
// cannot follow the first into the same cell.
TEST_F(FifteenPlay, APauseMidSlideThenResumeAndATapAtOnceKeepTheBoardWhole) {
  TapTile(14);
  runner.Frames(3);
  ASSERT_TRUE(Click("TopBar/PauseButton"));
  EXPECT_EQ(engine::Time::timeScale(), 0);
  runner.RunFor(1);
  ASSERT_TRUE(Click("PausePanel/View/ResumeButton"));
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(Manager().isMoving);
  TapTile(13);
  runner.RunFor(0.3);
  EXPECT_TRUE(BoardIsWhole());
  EXPECT_EQ(Board().indexes[14], 14);
  EXPECT_EQ(Board().indexes[13], 13);
  EXPECT_FALSE(Manager().isMoving);
}

TEST_F(FifteenPlay, PausesBeforeTheFirstSlideCountNothingAndPausesInPlayAreLeftOut) {
  ASSERT_TRUE(Click("TopBar/PauseButton"));
  EXPECT_TRUE(Shown("PausePanel"));
  runner.Step(5);
  ASSERT_TRUE(Click("PausePanel/View/ResumeButton"));
  EXPECT_FALSE(Shown("PausePanel"));
  EXPECT_EQ(Ui().pauseTime, 0);

  TapTile(14);
  runner.Step(2);
  ASSERT_TRUE(Click("TopBar/PauseButton"));
  runner.Step(10);
  EXPECT_EQ(ClockShown(), "00:02:00") << "the clock stands while paused";
  ASSERT_TRUE(Click("PausePanel/View/ResumeButton"));
  runner.Step(3);
  EXPECT_EQ(Ui().pauseTime, 10000);
  EXPECT_EQ(Ui().playTime, 5000);
  EXPECT_EQ(ClockShown(), "00:05:00");
}

TEST_F(FifteenPlay, TheClockShowsMinutesSecondsAndHundredthsWithoutACap) {
  TapTile(14);
  runner.Step(61.234);
  EXPECT_EQ(ClockShown(), "01:01:23");
  EXPECT_EQ(GameUI::ClockText(6000000), "100:00:00");
  EXPECT_EQ(GameUI::ClockText(999), "00:00:99");
  EXPECT_EQ(GameUI::SolveTimeText(61234), "01分01秒23");
}

TEST_F(FifteenPlay, SolvingShowsTheGameOverPanelWithTheTimesAndTheScore) {
  TapTile(14);
  runner.Step(12.5);
  runner.RunFor(0.3);
  SlideTile(10);
  SlideTile(11);
  EXPECT_TRUE(Manager().isGameOver);
  EXPECT_TRUE(Shown("GameOverPanel"));
  const int time = Ui().playTime;
  EXPECT_GE(time, 12500);
  EXPECT_LT(time, 14000);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BestTime"), time) << "the first solve is the best";
  EXPECT_EQ(Ui().scoreTimeText->text, GameUI::SolveTimeText(time));
  EXPECT_EQ(Ui().bestTimeText->text, GameUI::SolveTimeText(time));
  EXPECT_EQ(Manager().Score, 60);
  EXPECT_EQ(Ui().scoreLabel2->text, "积分：60");
  EXPECT_EQ(SoundsPlayed().back(), "GameOver");
  const std::string clock = ClockShown();
  runner.Step(5);
  EXPECT_EQ(ClockShown(), clock) << "the clock stopped";
}

TEST_F(FifteenPlay, TheSolveTimeBuysTheScoreOfTheFirstLimitItReaches) {
  struct Case {
    int milliseconds, score;
  };
  const Case cases[] = {{0, 60},      {30999, 60}, {31000, 55},   {59999, 45},
                        {120500, 15}, {121000, 10}, {99999999, 10}};
  for (const Case& c : cases) EXPECT_EQ(Manager().GameOver(c.milliseconds), c.score) << c.milliseconds;
  EXPECT_EQ(Manager().Score, 10);
}

TEST_F(FifteenPlay, TheBestTimeOnlyFalls) {
  const struct {
    int solve, best;
  } solves[] = {{50000, 50000}, {70000, 50000}, {40000, 40000}};
  for (const auto& s : solves) {
    Ui().playTime = s.solve;
    Ui().OnGameOver();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BestTime"), s.best);
    EXPECT_EQ(Ui().bestTimeText->text, GameUI::SolveTimeText(s.best));
    EXPECT_EQ(Ui().scoreTimeText->text, GameUI::SolveTimeText(s.solve));
  }
}

// The restart target sets the clock back: the next slide starts it at 0, whatever
// the run before it paused.
TEST_F(FifteenPlay, AfterARestartTheNextSlideStartsTheClockAtZero) {
  SlideTile(14);
  runner.Step(3);
  ASSERT_TRUE(Click("TopBar/PauseButton"));
  runner.Step(2);
  ASSERT_TRUE(Click("PausePanel/View/ResumeButton"));
  TapOn(*engine::GameObject::Find("Restart"));
  runner.Step();
  EXPECT_FALSE(Manager().isStarted);
  EXPECT_EQ(Ui().pauseTime, 0);
  EXPECT_EQ(Ui().playTime, 0);
  EXPECT_TRUE(BoardIsWhole()) << "no new deal";

  TapTile(14);
  runner.Step(1.5);
  EXPECT_EQ(Ui().playTime, 1500);
  EXPECT_EQ(ClockShown(), "00:01:50");
}

TEST_F(FifteenPlay, WithoutTheMainGameQuitResetsTheFlagsAndTheTimeScaleButStays) {
  TapTile(14);
  ASSERT_TRUE(Click("TopBar/PauseButton"));
  ASSERT_TRUE(Click("PausePanel/View/QuitButton"));
  runner.Step();
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), kFifteenPuzlzeScene);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(Manager().isPause);
  EXPECT_FALSE(Manager().isStarted);
  EXPECT_TRUE(Manager().isMoving) << "the slide still runs";
  runner.RunFor(0.3);
  EXPECT_FALSE(Manager().isMoving);
  EXPECT_TRUE(BoardIsWhole());
  EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"MoveableTile", "Click", "Click"}));
}

TEST_F(FifteenPlay, TheSoundButtonsTurnTheSourceDownAndUpAndSwapPlaces) {
  const engine::AudioSource* source = engine::GameObject::Find("SoundManager")->GetComponent<engine::AudioSource>();
  EXPECT_TRUE(Shown("TopBar/SoundOn"));
  EXPECT_FALSE(Shown("TopBar/SoundOff"));
  ASSERT_TRUE(Click("TopBar/SoundOn"));
  EXPECT_EQ(source->volume(), 0);
  EXPECT_TRUE(Shown("TopBar/SoundOff"));
  ASSERT_TRUE(Click("TopBar/SoundOff"));
  EXPECT_EQ(source->volume(), 1);
  EXPECT_TRUE(Shown("TopBar/SoundOn"));
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"Click"});
}

}  // namespace
}  // namespace fifteen
