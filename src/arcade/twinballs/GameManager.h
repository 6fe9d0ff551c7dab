#pragma once
// The scene's controller: the run's state, the ball pair it builds from the design
// registry, the start of a run, the game over and the in-scene restart.

#include "arcade/kit/StaticEvent.h"
#include "arcade/twinballs/GameState.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace Gyrolet {

class PlayerController;

class GameManager : public engine::Component {
 public:
  static GameManager* Instance;
  // (new state, old state), raised whenever the state changes.
  static arcadekit::StaticEvent<GameState, GameState> GameStateChanged;
  // Set by an in-scene restart; the next preparation clears it and starts the run.
  static bool isRestart;
  // Runs ended since the app started.
  static int GameCount;

  int targetFrameRate = 30;
  engine::Vector3 originalPlayerPosition{-1.63f, 2, 0};
  float coinFrequency = 0.1f;
  engine::Handle<PlayerController> playerController;
  // The particle effect shown where the pair dies.
  engine::ObjectBuilder dieEffect;

  GameState GetGameState() const { return gameState_; }
  // A change raises GameStateChanged; setting the state it holds does nothing.
  void SetGameState(GameState state);

  void PrepareGame();
  void StartGame();
  engine::Routine DelayStartGame();
  void GameOver();
  void PlayerController_PlayerDied();
  void RestartGame(float delay);
  void CreateNewCharacter(int curChar);
  void HidePlayer();
  void ShowPlayer();

  // The design registry wakes before it (its order is lower).
  int ExecutionOrder() const override { return 0; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine CreateAtEndOfFrame(int curChar);
  GameState gameState_ = GameState::Prepare;
};

}  // namespace Gyrolet
