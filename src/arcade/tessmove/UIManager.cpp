/*
 * Passes button presses on to the game and sound managers and shows the panels that fit the game's
 * state. Start hides everything but the canvas and opens the start view; after that the state
 * event brings the game view at once, or the game-over view after a delay. Opening the pause panel
 * also pauses the game, and closing it lifts the pause.
 */
#include "arcade/tessmove/UIManager.h"

#include <string>

#include "arcade/common/ArcadeExit.h"
#include "arcade/kit/Shown.h"
#include "arcade/tessmove/GameManager.h"
#include "arcade/tessmove/SoundManager.h"
#include "config/GameConfig.h"
#include "core/state/UserControl.h"
#include "toolkit/Widgets.h"

namespace Tessmove {

namespace {

constexpr double kGameOverViewAfter = 1;
constexpr const char* kPanelText = "Text";
constexpr const char* kPanelBack = "MenuButtons/BackBtn";

using arcadekit::Show;

int RunScore() { return GameManager::Instance ? GameManager::Instance->m_Score : 0; }

// A missing panel or animator is simply ignored.
void Trigger(engine::GameObject* panel, const char* trigger) {
  if (auto* animator = panel ? panel->GetComponent<engine::Animator>() : nullptr) animator->SetTrigger(trigger);
}

}  // namespace

void UIManager::StartGame() {
  if (GameManager::Instance) GameManager::Instance->StartGame();
}

void UIManager::EndGame() {
  if (GameManager::Instance) GameManager::Instance->GameOver();
}

void UIManager::RestartGame() {
  if (GameManager::Instance) GameManager::Instance->RestartGame(0.2f);
}

void UIManager::ToggleSound() {
  if (SoundManager::Instance) SoundManager::Instance->ToggleSound();
}

void UIManager::ToggleMusic() {
  if (SoundManager::Instance) SoundManager::Instance->ToggleMusic();
}

// The bare state the start view is built on: only the canvas stays visible.
void UIManager::Reset() {
  Show(mainCanvas, true);
  Show(score, false);
  Show(playBtn, false);
  Show(menuButtons, false);
  Show(resetBtn, false);
  Show(homeBtn, false);
  Show(pausePanel, false);
}

void UIManager::ShowStartUI() {
  Show(playBtn, true);
  Show(menuButtons, true);
}

void UIManager::ShowGameUI() {
  Show(score, true);
  Show(resetBtn, true);
  Show(homeBtn, true);
  Show(playBtn, false);
  Show(menuButtons, false);
}

void UIManager::ShowGameOverUI() {
  Show(score, true);
  Show(menuButtons, true);
  Show(playBtn, false);
  Show(resetBtn, false);
  Show(homeBtn, false);
  ShowPausePanel(TextType::WPText78);
  // A finished run cannot be resumed, so the way back is hidden, leaving restart and quit.
  if (engine::GameObject* panel = pausePanel.get())
    if (engine::GameObject* back = panel->FindChild(kPanelBack)) back->SetActive(false);
}

void UIManager::ShowPausePanel(TextType text) {
  engine::GameObject* panel = pausePanel.get();
  if (!panel) return;
  // Activated before its trigger is set, so that the animator is there to hear it.
  panel->SetActive(true);
  // The panel is hidden as its way out is set, so that trigger waits unheard: it goes.
  if (auto* animator = panel->GetComponent<engine::Animator>()) animator->ResetTrigger("PanelOut");
  Trigger(panel, "PanelIn");
  if (GameManager::Instance) GameManager::Instance->gamePause = true;
  if (GameConfig::Instance)
    toolkit::SetText(panel->FindChild(kPanelText), GameConfig::Instance->m_TextConfig->GetText(text, RunScore()));
}

void UIManager::HidePausePanel() {
  Trigger(pausePanel.get(), "PanelOut");
  Show(pausePanel, false);
  if (GameManager::Instance) GameManager::Instance->gamePause = false;
}

void UIManager::PauseBtn() { ShowPausePanel(TextType::WPText79); }

void UIManager::BackBtn() { HidePausePanel(); }

// Reports the score as it stands at the press, even in the middle of a run.
void UIManager::HomeBtn() { arcade::ReportScoreAndLeave(&UserControl::SetTessmoveScore, RunScore()); }

// The panel is closed first, which clears gamePause before the restart is asked for.
void UIManager::ResetBtn() {
  HidePausePanel();
  if (GameManager::Instance) GameManager::Instance->RestartGame(0);
}

void UIManager::GameManager_GameStateChanged(GameState newState, GameState /*oldState*/) {
  if (newState == GameState::Playing)
    ShowGameUI();
  else if (newState == GameState::GameOver)
    Invoke("ShowGameOverUI", kGameOverViewAfter, [this] { ShowGameOverUI(); });
}

// The event is static and can outlive this object, so OnDisable removes the listener under the
// same key, this.
void UIManager::OnEnable() {
  GameManager::GameStateChanged.Add(this, [this](GameState now, GameState old) { GameManager_GameStateChanged(now, old); });
}

void UIManager::OnDisable() { GameManager::GameStateChanged.Remove(this); }

// Reset must come before ShowStartUI, or it would hide the start view again.
void UIManager::Start() {
  if (engine::GameObject* text = score.get()) scoreAnimator = engine::MakeHandle(text->GetComponent<engine::Animator>());
  Reset();
  ShowStartUI();
}

// The score is polled every frame, so code that changes it need not notify the view.
void UIManager::Update() { toolkit::SetText(score.get(), std::to_string(RunScore())); }

}  // namespace Tessmove
