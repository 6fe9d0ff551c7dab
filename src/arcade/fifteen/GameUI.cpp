/*
 * Measures a run with the wall clock and shows it, and passes the buttons on to GameManager. Tile
 * sets timeStart at the first slide; from then on Update derives playTime from it on each running
 * frame, less pauseTime, which OnResume adds up. When the grid finds the board solved it calls
 * OnGameOver, which takes the last playTime as the result.
 */
#include "arcade/fifteen/GameUI.h"

#include <cstdio>

#include "arcade/fifteen/GameManager.h"
#include "config/GameConfig.h"
#include "config/TextConfig.h"
#include "platform/engine/Application.h"
#include "platform/engine/WallClock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "toolkit/ToolsManager.h"

namespace {

struct ClockParts {
  int minutes, seconds, hundredths;
};

// 61234 ms gives 1 minute, 61 - 60 = 1 second and 234 / 10 = 23 hundredths; the last digit is
// dropped, not rounded.
ClockParts Split(int milliseconds) {
  const int minutes = milliseconds / 60000;
  return {minutes, milliseconds / 1000 - minutes * 60, milliseconds % 1000 / 10};
}

// The pattern must take exactly three ints, in the order minutes, seconds, hundredths.
std::string Format(const char* pattern, int milliseconds) {
  const ClockParts parts = Split(milliseconds);
  char text[64];
  std::snprintf(text, sizeof text, pattern, parts.minutes, parts.seconds, parts.hundredths);
  return text;
}

void SetText(const engine::Handle<engine::ui::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

void Show(const engine::Handle<engine::GameObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

void Bind(const engine::Handle<engine::GameObject>& button, CallbackFun call) {
  if (button) ToolsManager::OnClickAddListener(button.get(), std::move(call), AudioClipType::Empty);
}

}  // namespace

std::string GameUI::ClockText(int milliseconds) { return Format("%02d:%02d:%02d", milliseconds); }

std::string GameUI::SolveTimeText(int milliseconds) { return Format("%02d分%02d秒%02d", milliseconds); }

void GameUI::Start() {
  Show(gameOverPanel, false);
  Show(PausePanel, false);
  ButtonSetup();
  SetText(timingText, ClockText(0));
  playTime = pauseTime = 0;
  // Only a first value: Tile::OnMouseDown sets it again at the first slide, and Update does not
  // read it before then.
  timeStart = engine::WallClock::NowMilliseconds();
}

// The buttons play the click through the game's handlers, not the binder.
void GameUI::ButtonSetup() {
  Bind(pauseButton, [this] { OnPause(); });
  Bind(resumeButton, [this] { OnResume(); });
  for (const auto* exit : {&retryButton, &quitButton})
    Bind(*exit, [] {
      // The manager is looked up at the tap, not when the button is bound.
      if (GameManager::Instance) GameManager::Instance->Quit();
    });
}

void GameUI::Update() {
  const GameManager* manager = GameManager::Instance;
  if (!manager || manager->isPause || manager->isGameOver || !manager->isStarted) return;
  timeNow = engine::WallClock::NowMilliseconds();
  // With a start at 10000, a pause of 5000 and now at 75000, 60000 ms were played: "01:00:00".
  playTime = static_cast<int>(timeNow - timeStart) - pauseTime;
  SetText(timingText, ClockText(playTime));
}

void GameUI::OnPause() {
  timeOnPause = engine::WallClock::NowMilliseconds();
  Show(PausePanel, true);
  if (GameManager::Instance) GameManager::Instance->Pause();
}

void GameUI::OnResume() {
  engine::Debug::Log("GameUI: resume");
  GameManager* manager = GameManager::Instance;
  // A pause before the first slide must not count, because timeStart is set after it; subtracting
  // it would make the run too short, even negative.
  if (manager && manager->isStarted)
    pauseTime += static_cast<int>(engine::WallClock::NowMilliseconds() - timeOnPause);
  Show(PausePanel, false);
  if (manager) manager->Resume();
}

void GameUI::OnGameOver() {
  engine::Debug::Log("GameUI: game over");
  Show(gameOverPanel, true);
  int best = engine::PlayerPrefs::GetInt(kBestTimeKey, kNoBestTime);
  // With no stored time the first solve beats kNoBestTime and is saved; an equal time writes
  // nothing.
  if (playTime < best) {
    engine::PlayerPrefs::SetInt(kBestTimeKey, playTime);
    best = playTime;
  }
  SetText(scoreTimeText, SolveTimeText(playTime));
  SetText(bestTimeText, SolveTimeText(best));
  const int score = GameManager::Instance ? GameManager::Instance->GameOver(playTime) : 0;
  if (GameConfig::Instance) SetText(scoreLabel2, GameConfig::Instance->m_TextConfig->GetText(TextType::WPText28, score));
}
