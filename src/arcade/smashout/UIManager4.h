#pragma once
// SmashOut's game state and panels: the main menu, which waits for a first press
// anywhere but on a button to start play, the game-over panel, and the way back to
// the main game with this game's score.

#include "arcade/smashout/GameState4.h"
#include "arcade/smashout/SmashOutOrder.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

class UIManager4 : public engine::Component {
 public:
  engine::Handle<engine::GameObject> mainMenuGui;
  engine::Handle<engine::GameObject> gameOverGui;
  GameState4 gameState = GameState4::MENU;
  // The press that opened the main menu is still down: its release is not a start.
  bool clicked = false;

  int ExecutionOrder() const override { return SmashOutOrder::kUIManager; }
  // The main menu shown, the game-over panel hidden, MENU.
  void Start() override;
  // The first press from the menu.
  void Update() override;

  // Stores the state and logs it.
  void SetGameState4(GameState4 state);
  GameState4 GetGameState4() const { return gameState; }
  void ShowGameplay();
  void ShowGameOver();
  // Back to the menu with a new row and a score of 0.
  void ShowMainMenu();
  // Reports the current score to the main game and loads "Main" (nothing without it).
  void ShowMainExit();
  // Whether the device pointer is over a UI object that carries a button.
  bool IsButton() const;
};
