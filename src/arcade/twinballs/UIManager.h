#pragma once
// The panels: the start panel with the play control, the game panel with the score,
// the game-over panel with the restart control (which ends the visit), and the design
// carousel's screen.

#include "arcade/twinballs/GameState.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Gyrolet {

class UIManager : public engine::Component {
 public:
  engine::Handle<engine::GameObject> mainCanvas, characterSelectionUI, header, score, bestScore, coinText, newBestScore,
      playBtn, restartBtn;
  // The animator of the score text, found on the first frame.
  engine::Handle<engine::Animator> scoreAnimator;

  // The scene's controls.
  void StartGame();
  void EndGame();
  // Ends the visit: the run's score goes to the main game, which is loaded again.
  void RestartGame();
  void ShowCharacterSelectionScene();
  void CloseCharacterSelectionScene();
  void ToggleSound();
  void ToggleMusic();
  void ButtonClickSound();

  void Reset();
  void ShowStartUI();
  void ShowGameUI();
  void ShowGameOverUI();
  void OnScoreUpdated(int newScore);
  void GameManager_GameStateChanged(GameState newState, GameState oldState);

  // The template's hooks that read state or do nothing.
  void RateApp() {}
  void UpdateMuteButtons() {}
  void UpdateMusicButtons() {}
  void ShowWatchForCoinsBtn() {}
  void ShowDailyRewardBtn() {}
  void ShowSettingsUI() {}
  void HideSettingsUI() {}
  void WatchRewardedAd() {}
  void OnCompleteRewardedAdToEarnCoins() {}
  void ShowRewardUI(int /*reward*/) {}
  void HideRewardUI() {}
  void ShowLeaderboardUI() {}
  void ShowAchievementsUI() {}
  void OpenTwitterPage() {}
  void OpenFacebookPage() {}

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  // The texts follow the score, the record and the wallet every frame.
  void Update() override;
};

}  // namespace Gyrolet
