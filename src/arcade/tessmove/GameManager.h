#pragma once
// The scene's controller: the board of cells and what stands on it, the run's state,
// the reading of the pointer, the turn after every move (full lines cleared into point
// cubes, else one new box, and the end check), the game over and the restart.
//
// The board: cell (x, y) stands at defaultPosition + (spacing x, 0, spacing y) less half
// the board, x across the columns and y across the rows. Lists of cells are always in
// scan order: y from 0 upward outside, x from 0 upward inside.

#include <vector>

#include "arcade/kit/StaticEvent.h"
#include "arcade/tessmove/GameState.h"
#include "arcade/tessmove/TessmoveOrder.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace Tessmove {

class GridUnit;
class PlayerController;

class GameManager : public engine::Component {
 public:
  enum class TouchState { Enter = 0, Move = 1, Exit = 2 };

  static GameManager* Instance;
  // (new state, old state), raised whenever the state changes.
  static arcadekit::StaticEvent<GameState, GameState> GameStateChanged;
  static arcadekit::StaticEvent<> NewGridHasBeenCreated;
  static arcadekit::StaticEvent<TouchState> TouchStateChange;
  // Runs ended since the app started.
  static int GameCount;
  // Set by a restart; the next controller starts its run at once.
  static bool isRestart;

  int m_Score = 0;
  int targetFrameRate = 30;
  bool isChecking = false;
  bool gamePause = false;
  bool isPlaying = false;
  float coinFrequency = 0.1f;
  float staticBoxFrequency = 0.1f;
  int numberOfRow = 5;
  int numberOfCollumn = 5;
  float spacing = 1;
  // [x][y]
  std::vector<std::vector<engine::Handle<GridUnit>>> gridUnitList;
  float playerSpeed = 10;
  engine::Vector3 defaultPosition;
  float touchOrDragThreshold = 0.2f;
  int defaultScore = 1;
  int extraScore = 3;
  engine::Handle<PlayerController> playerController;
  engine::ObjectBuilder pointCubeTemplate;
  engine::ObjectBuilder staticBoxTemplate;
  engine::ObjectBuilder megaPointCube;
  engine::ObjectBuilder gridUnitTemplate;
  engine::Handle<engine::GameObject> gridPositionVisualization;
  engine::ObjectBuilder boxTemplate;
  engine::Vector3 lastRayPos;
  engine::Vector3 deltaMousePosition;
  bool touching = false;
  bool boxesIsbeingDestroyed = false;

  GameState GetGameState() const { return gameState_; }
  // A change raises GameStateChanged; setting the state it holds does nothing.
  void SetGameState(GameState state);

  void StartGame();
  void GameOver();
  void RestartGame(float delay);
  void CreateGrid();
  void MoveGridToCenter();
  void PrepareGame();
  void CreateStartBox();
  // The cells in full lines (a cell in a full row and a full column counts twice); with
  // destroy, their boxes are cleared into point cubes.
  int CheckGetScore(bool destroy);
  // Clears a box or static box with its break animation; true for a static box.
  bool DestroyBoxes(engine::GameObject* box);
  engine::Routine SpawnPointCube(engine::ObjectBuilder cube, engine::Vector3 position);
  bool CheckValidBoxIndex(const GridUnit& cell) const;
  bool CheckIfPlayerAbleToMove(engine::GameObject* newBox);
  void InstantiateFinalBoxToEndGame();
  bool CheckEndGame();
  engine::Routine WaitForBoxSnapIntoPosition();
  void HidePlayer();
  void ShowPlayer();
  void GetScore(int /*score*/) {}

  void PlayerController_PlayerDied() { GameOver(); }
  void OnPlayerSnapToGrid();
  void OnMegaPointCubeDestroyBoxes() { boxesIsbeingDestroyed = true; }

  // The cell at (x, y), or null off the board.
  GridUnit* Cell(int x, int y) const;
  GridUnit* Cell(engine::Vector2 index) const;
  // The board cells in scan order.
  std::vector<GridUnit*> Cells() const;

  int ExecutionOrder() const override { return TessmoveOrder::kGameManager; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  // Reads the pointer.
  void Update() override;
  void OnDestroy() override;

 private:
  // The new box of a turn in which no line is full.
  void PlaceNewBox();
  engine::Vector3 Above(const GridUnit& cell) const;
  void ReadPointer();

  GameState gameState_ = GameState::Prepare;
  // The turn's clearing runs at a frame's end: its cubes are made there at once.
  bool clearingAtFrameEnd_ = false;
};

}  // namespace Tessmove
