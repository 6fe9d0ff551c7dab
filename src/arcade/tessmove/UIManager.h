#pragma once
// The panels: the start view (play and the menu buttons), the game view (the score, the
// reset control and the home control, which asks first), and the pause panel, which
// asks whether to leave with the score so far and shows it again, without its resume
// control, a second after the game is over.

#include "arcade/tessmove/GameState.h"
#include "arcade/tessmove/TessmoveOrder.h"
#include "config/TextType.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Tessmove {

class UIManager : public engine::Component {
 public:
  engine::Handle<engine::GameObject> mainCanvas, score, playBtn, help, menuButtons, resetBtn, homeBtn, pausePanel;
  // The animator beside the score text, found on the first frame.
  engine::Handle<engine::Animator> scoreAnimator;

  // The scene's controls.
  void StartGame();
  void EndGame();
  void RestartGame();
  void PauseBtn();
  void BackBtn();
  // Leaves with the run's score for the main game (nothing without it).
  void HomeBtn();
  // Starts a new run at once; the run's score is dropped.
  void ResetBtn();
  void ToggleSound();
  void ToggleMusic();

  void Reset();
  void ShowStartUI();
  void ShowGameUI();
  void ShowGameOverUI();
  void GameManager_GameStateChanged(GameState newState, GameState oldState);

  int ExecutionOrder() const override { return TessmoveOrder::kUIManager; }
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  // The score text follows the run's score.
  void Update() override;

 private:
  // The pause panel in, asking the question of the text given with the score so far.
  void ShowPausePanel(TextType text);
  void HidePausePanel();
};

}  // namespace Tessmove
