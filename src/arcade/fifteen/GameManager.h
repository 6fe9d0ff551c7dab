#pragma once
// The fifteen puzzle's game state: the flags the tiles and the clock read, the score
// of this visit and the table that turns a solve time into it, pause and resume,
// the restart and the way back to the main game.

#include "platform/base/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameUI;

class GameManager : public engine::Component {
 public:
  static GameManager* Instance;

  // Solve time limits in whole seconds, in this order, and the score of each.
  engine::OrderedMap<int, int> m_TimeSoceDic;

  bool soundOn = true;
  // Tiles move (or the game is paused): taps on tiles are ignored.
  bool isMoving = false;
  bool isStarted = false;
  bool isPause = false;
  bool isGameOver = false;
  // This visit's score: 0 until the puzzle is solved.
  int Score = 0;

  // The scene's clock, which a restart sets back.
  engine::Handle<GameUI> gameUI;

  // Publishes Instance, sets the score to 0 and fills the score table.
  void Awake() override;
  void OnDestroy() override;

  // Back to the state before the first slide, without a new deal.
  void Restart();
  // Freezes the game: taps are ignored and the time scale is 0.
  void Pause();
  void Resume();
  // Resets the flags and the time scale, then reports the score and loads "Main"
  // (nothing more when the scene runs without the main game).
  void Quit();
  // The score of a solve in playTime milliseconds; the game is over.
  int GameOver(int playTime);

  // Tiles in motion (the deal, a slide) hold isMoving: only the end of the last one
  // clears it, whatever resumes, restarts or quits meanwhile.
  void MoveStarted();
  void MoveEnded();
  bool TilesMoving() const { return m_MovesRunning > 0; }

 private:
  void FillScoreTable();
  int m_MovesRunning = 0;
};
