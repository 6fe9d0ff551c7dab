/*
 * Keeps the flags that decide whether a tap or a clock tick counts, and turns a solve time into a
 * score. Tiles and the grid report each motion through MoveStarted and MoveEnded, whose count
 * drives isMoving. GameUI calls Pause, Resume, Quit and GameOver; the score stays here until Quit
 * hands it on.
 */
#include "arcade/fifteen/GameManager.h"

#include <string>
#include <utility>

#include "arcade/common/ArcadeExit.h"
#include "arcade/fifteen/GameUI.h"
#include "arcade/fifteen/SoundManager.h"
#include "core/state/UserControl.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"

GameManager* GameManager::Instance = nullptr;

namespace {

// Up to each time limit (seconds), the score; the last row takes every slower solve.
constexpr std::pair<int, int> kScoreTable[] = {{30, 60}, {40, 55},  {50, 50},  {60, 45},  {70, 40},     {80, 35},
                                               {90, 30}, {100, 25}, {110, 20}, {120, 15}, {9999999, 10}};

void Click() {
  if (SoundManager::Instance) SoundManager::Instance->MakeClickSound();
}

}  // namespace

void GameManager::Awake() {
  Instance = this;
  Score = 0;
  FillScoreTable();
}

// Clears the pointer only if it is still this object's, so a manager that has published itself
// meanwhile stays reachable.
void GameManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void GameManager::FillScoreTable() {
  m_TimeSoceDic.clear();
  for (const auto& [limit, score] : kScoreTable) m_TimeSoceDic.insert_or_assign(limit, score);
}

// The clock starts over with the next slide: the old run's pauses and time go with it.
void GameManager::Restart() {
  isGameOver = false;
  // A slide may still be under way, so the flag follows the count instead of being cleared;
  // otherwise a second tile could start before the board has taken the first move.
  isMoving = TilesMoving();
  isStarted = false;
  if (gameUI) gameUI->pauseTime = gameUI->playTime = 0;
  Click();
}

void GameManager::Pause() {
  isPause = true;
  isMoving = true;
  engine::Time::SetTimeScale(0);
  Click();
}

void GameManager::Resume() {
  isPause = false;
  isMoving = TilesMoving();
  engine::Time::SetTimeScale(1);
  Click();
}

void GameManager::Quit() {
  isPause = false;
  isMoving = TilesMoving();
  isStarted = false;
  // The time scale is global and still 0 when the player quits from the pause panel, so it is set
  // back before the scene is left.
  engine::Time::SetTimeScale(1);
  Click();
  arcade::ReportScoreAndLeave(&UserControl::SetFifteenPuzlzeScore, Score);
}

int GameManager::GameOver(int playTime) {
  engine::Debug::Log("GameManager: solved in " + std::to_string(playTime) + " ms");
  isGameOver = true;
  if (SoundManager::Instance) SoundManager::Instance->MakeGameOverSound();
  Score = 0;
  // Whole seconds, rounded down: 30999 ms counts as 30 and earns 60, 31000 ms as 31 and earns 55.
  const int seconds = playTime / 1000;
  // The first row whose limit is not below the time wins, which works only while the limits rise.
  for (const auto& [limit, score] : m_TimeSoceDic) {
    if (limit < seconds) continue;
    Score = score;
    engine::Debug::Log("GameManager: " + std::to_string(playTime) + " ms, row " + std::to_string(limit) + ", " +
                       std::to_string(seconds) + " s");
    break;
  }
  return Score;
}

void GameManager::MoveStarted() {
  ++m_MovesRunning;
  isMoving = true;
}

void GameManager::MoveEnded() {
  // The deal counts up to 15 and a slide to 1; the test keeps an extra call from taking the count
  // below zero.
  if (m_MovesRunning > 0) --m_MovesRunning;
  if (m_MovesRunning == 0) isMoving = false;
}
