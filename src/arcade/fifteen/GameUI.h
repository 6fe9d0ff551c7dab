#pragma once
// The fifteen puzzle's interface: the running clock, the pause panel and the
// game-over panel with the solve time, the best time and the score. The clock runs
// from the first slide; time spent paused is left out of it.

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

class GameUI : public engine::Component {
 public:
  // The stored best solve time in milliseconds, and what an absent key reads as.
  static constexpr const char* kBestTimeKey = "BestTime";
  static constexpr int kNoBestTime = 999999999;

  // The scene's buttons, panels and texts.
  engine::Handle<engine::GameObject> retryButton, restartButton, pauseButton, resumeButton, quitButton;
  engine::Handle<engine::GameObject> gameOverPanel, PausePanel;
  engine::Handle<engine::ui::Text> timingText, scoreTimeText, bestTimeText, scoreLabel2;

  // Milliseconds of play and of pauses in this run.
  int playTime = 0;
  int pauseTime = 0;
  // Wall-clock readings (engine::WallClock, milliseconds): the clock's start, the
  // last frame's and the last pause's.
  std::int64_t timeStart = 0;
  std::int64_t timeNow = 0;
  std::int64_t timeOnPause = 0;

  // Hides the panels, binds the buttons and sets the clock to nothing played.
  void Start() override;
  // The clock, while the game runs.
  void Update() override;

  void ButtonSetup();
  void OnPause();
  void OnResume();
  void OnGameOver();

  // Minutes, seconds and hundredths of a time in milliseconds: "01:01:23" (minutes
  // are not capped), and the same with the units of the game-over panel, "01分01秒23".
  static std::string ClockText(int milliseconds);
  static std::string SolveTimeText(int milliseconds);
};
