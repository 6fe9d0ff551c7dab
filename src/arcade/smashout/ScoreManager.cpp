/*
 * Keeps the current and the best score and writes them to the labels. GameManager4 adds points
 * through UpdateScore and closes a game with UpdateScoreGameover, which settles the best score
 * before it fills the panel.
 */
#include "arcade/smashout/ScoreManager.h"

#include <string>
#include <utility>

#include "arcade/smashout/GameManager4.h"
#include "config/GameConfig.h"
#include "config/TextConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"

ScoreManager* ScoreManager::Instance = nullptr;

namespace {

void Show(const engine::Handle<engine::ui::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

std::string Formatted(TextType type, int value) {
  // Without a GameConfig the label shows the bare number.
  return GameConfig::Instance ? GameConfig::Instance->m_TextConfig->GetText(type, value) : std::to_string(value);
}

}  // namespace

void ScoreManager::Awake() {
  if (Instance && Instance != this) {
    engine::Destroy(&gameObject());
    return;
  }
  Instance = this;
  if (timeLabel) timeLabel->SetEnabled(false);
}

void ScoreManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ScoreManager::Start() {
  if (!engine::PlayerPrefs::HasKey(kHighScoreKey)) engine::PlayerPrefs::SetInt(kHighScoreKey, 0);
  highScore = engine::PlayerPrefs::GetInt(kHighScoreKey);
  UpdateHighScore();
  currentScore = 0;
  // UpdateHighScore has just written the best score into scoreLabel, so this call puts the current
  // score there in its place.
  UpdateScore(0);
}

void ScoreManager::UpdateScore(int value) {
  // A value of 0 only refreshes the label, which Restart uses after it has set currentScore to 0.
  currentScore += value;
  Show(scoreLabel, Formatted(TextType::WPText166, currentScore));
}

void ScoreManager::UpdateHighScore() {
  if (currentScore > highScore) highScore = currentScore;
  Show(scoreLabel, Formatted(TextType::WPText165, highScore));
  engine::PlayerPrefs::SetInt(kHighScoreKey, highScore);
}

void ScoreManager::UpdateScoreGameover() {
  // Comes first, so a new record already stands in highScore when the panel's label is filled: 7
  // points against a best of 5 show 7 in both.
  UpdateHighScore();
  Show(currentScoreGameOverLabel, Formatted(TextType::WPText166, currentScore));
  Show(highScoreGameOverLabel, Formatted(TextType::WPText165, highScore));
}

void ScoreManager::ResetCurrentScore() {
  currentScore = 0;
  UpdateScore(0);
}

void ScoreManager::StartGame() { StartCoroutine(TimerOut()); }

engine::Routine ScoreManager::TimerOut() {
  Show(timeLabel, Formatted(TextType::WPText164, m_TimerCount));
  int i = m_TimerCount;
  while (i >= 0) {
    co_await engine::WaitForSeconds(1);
    Show(timeLabel, std::to_string(i));
    --i;
  }
  if (GameManager4* game = GameManager4::Instance) game->GameOver();
}
