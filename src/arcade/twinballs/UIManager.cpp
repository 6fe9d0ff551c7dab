/*
 * Switches the panels on and off as the game state changes and keeps the number texts up to date.
 * Start puts the panels in their opening state; after that, state events choose the panel while
 * Update copies score, record and coins into the texts by polling. The control methods mostly pass
 * the call on to a manager singleton and do nothing when it is absent.
 */
#include "arcade/twinballs/UIManager.h"

#include <string>

#include "arcade/common/ArcadeExit.h"
#include "arcade/kit/Shown.h"
#include "arcade/twinballs/CoinManager.h"
#include "arcade/twinballs/GameManager.h"
#include "arcade/twinballs/ScoreManager.h"
#include "arcade/twinballs/SoundManager.h"
#include "arcade/twinballs/Utilities.h"
#include "core/state/UserControl.h"
#include "toolkit/Widgets.h"

namespace Gyrolet {

namespace {

using arcadekit::Show;

}  // namespace

void UIManager::StartGame() {
  if (GameManager::Instance) GameManager::Instance->StartGame();
}

void UIManager::EndGame() {
  if (GameManager::Instance) GameManager::Instance->GameOver();
}

void UIManager::RestartGame() {
  // With no ScoreManager the visit still ends, and 0 is reported.
  arcade::ReportScoreAndLeave(&UserControl::SetTwinBallsScore, ScoreManager::Instance ? ScoreManager::Instance->Score : 0);
}

void UIManager::ShowCharacterSelectionScene() {
  Show(mainCanvas, false);
  Show(characterSelectionUI, true);
}

void UIManager::CloseCharacterSelectionScene() {
  Show(mainCanvas, true);
  Show(characterSelectionUI, false);
}

void UIManager::ToggleSound() {
  if (SoundManager::Instance) SoundManager::Instance->ToggleSound();
}

void UIManager::ToggleMusic() {
  if (SoundManager::Instance) SoundManager::Instance->ToggleMusic();
}

void UIManager::ButtonClickSound() { Utilities::ButtonClickSound(); }

// Leaves restartBtn alone; ShowStartUI hides it, which is why Start calls both.
void UIManager::Reset() {
  Show(mainCanvas, true);
  Show(characterSelectionUI, false);
  Show(header, false);
  Show(score, false);
  Show(newBestScore, false);
  Show(playBtn, false);
}

void UIManager::ShowStartUI() {
  Show(header, true);
  Show(playBtn, true);
  Show(restartBtn, false);
}

void UIManager::ShowGameUI() {
  Show(header, true);
  Show(score, true);
  Show(playBtn, false);
}

void UIManager::ShowGameOverUI() {
  Show(header, true);
  Show(score, true);
  // Read when the panel opens, not when the game ends, so the flag must still hold after the
  // delay.
  Show(newBestScore, ScoreManager::Instance && ScoreManager::Instance->HasNewHighScore);
  Show(playBtn, false);
  Show(restartBtn, true);
}

// Only plays the animation; the new number reaches the text through Update.
void UIManager::OnScoreUpdated(int /*newScore*/) {
  if (engine::Animator* animator = scoreAnimator.get()) animator->Play("NewScore");
}

// States other than Playing and GameOver change no panel. The game-over panel comes through Invoke
// with a delay of 1, so the game panel stays up until then.
void UIManager::GameManager_GameStateChanged(GameState newState, GameState /*oldState*/) {
  if (newState == GameState::Playing)
    ShowGameUI();
  else if (newState == GameState::GameOver)
    Invoke("ShowGameOverUI", 1, [this] { ShowGameOverUI(); });
}

void UIManager::OnEnable() {
  // The handlers capture this and are registered under it; OnDisable removes them by the same key,
  // so no event calls a disabled panel.
  GameManager::GameStateChanged.Add(this, [this](GameState now, GameState old) { GameManager_GameStateChanged(now, old); });
  ScoreManager::ScoreUpdated.Add(this, [this](int value) { OnScoreUpdated(value); });
}

void UIManager::OnDisable() {
  GameManager::GameStateChanged.Remove(this);
  ScoreManager::ScoreUpdated.Remove(this);
}

void UIManager::Start() {
  // Without a score object the handle stays empty and OnScoreUpdated does nothing.
  if (engine::GameObject* text = score.get()) scoreAnimator = engine::MakeHandle(text->GetComponent<engine::Animator>());
  Reset();
  ShowStartUI();
}

void UIManager::Update() {
  if (ScoreManager* keeper = ScoreManager::Instance) {
    toolkit::SetText(score.get(), std::to_string(keeper->Score));
    toolkit::SetText(bestScore.get(), std::to_string(keeper->HighScore));
  }
  if (CoinManager* wallet = CoinManager::Instance) toolkit::SetText(coinText.get(), std::to_string(wallet->Coins));
}

}  // namespace Gyrolet
