#pragma once
// SmashOut's score: the points of this game, the best score kept in the stored
// setting "HighScore", their labels in play and on the game-over panel, and a
// countdown that ends the game (wired to no control of the scene).

#include "arcade/smashout/SmashOutOrder.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Text.h"

class ScoreManager : public engine::Component {
 public:
  static ScoreManager* Instance;
  static constexpr const char* kHighScoreKey = "HighScore";

  engine::Handle<engine::ui::Text> scoreLabel;
  engine::Handle<engine::ui::Text> timeLabel;
  engine::Handle<engine::ui::Text> currentScoreGameOverLabel;
  engine::Handle<engine::ui::Text> highScoreGameOverLabel;
  int currentScore = 0;
  int highScore = 0;
  // The countdown's first second.
  int m_TimerCount = 5;

  int ExecutionOrder() const override { return SmashOutOrder::kScoreManager; }
  // A second one destroys its own object; the first publishes Instance and switches
  // the countdown's label off.
  void Awake() override;
  void OnDestroy() override;
  // "HighScore" stored (0 when absent) and shown, then a score of 0.
  void Start() override;

  void UpdateScore(int value);
  // The best score rises to this game's, is shown and stored.
  void UpdateHighScore();
  void UpdateScoreGameover();
  void ResetCurrentScore();
  void StartGame();
  // Shows m_TimerCount seconds, then every second the seconds left, and ends the game
  // once they are below 0.
  engine::Routine TimerOut();
};
