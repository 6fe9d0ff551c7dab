#pragma once
// SmashOut's controller: it builds each row of columns (a bottom block standing on
// the bottom edge and a smasher on it reaching the top edge), raises the smashers,
// places the disc on a random column, drops them 3.5 s after play starts, and counts
// a survived drop or ends the game. Presses on the right or left half of the screen
// move the disc one column while the smashers are up.

#include <vector>

#include "arcade/smashout/SmashOutOrder.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

class ScoreManager;
class UIManager4;

class GameManager4 : public engine::Component {
 public:
  static GameManager4* Instance;

  // How close column 0's smasher comes to its target before the move ends.
  static constexpr float kArrived = 0.001f;
  // How much higher the safe column's smasher rests.
  static constexpr float kSafeGap = 1.0f;
  static constexpr double kDropSeconds = 3.5;
  static constexpr double kNewRowSeconds = 0.6;
  static constexpr double kRestartSeconds = 0.6;
  static constexpr double kOverlayHideSeconds = 0.1;
  static constexpr int kFrameRate = 30;

  engine::Handle<UIManager4> uIManager;
  engine::Handle<ScoreManager> scoreManager;
  // The disc: a sprite renderer and a circle collider.
  engine::Handle<engine::GameObject> player;
  // Its animator plays "GameOverlayShow" and "GameOverlayHide".
  engine::Handle<engine::GameObject> gameOverlay;
  // One block: a sprite sized by its scale, tagged "Obstacle", with a 2D collider.
  const engine::ObjectBuilder* block = nullptr;

  int minNumberOfSmashers = 5;
  int maxNumberOfSmashers = 10;
  // The current row, index = column.
  std::vector<engine::Handle<engine::GameObject>> upSmashers;
  std::vector<engine::Handle<engine::GameObject>> bottomSmashers;
  // How far the smashers rise, and the share of the remaining way a smasher moves
  // each frame (clamped to 0..1).
  float moveDistance = 0;
  float smasherMoveSpeed = 0;
  // A press may move the disc; the release sets it again.
  bool canMove = false;
  std::vector<float> smashersStartPositions;
  std::vector<float> smashersTargetPositions;
  engine::Handle<engine::GameObject> lastSmasher;
  // The world point of the screen's top-right corner: half the view's width and height.
  engine::Vector3 screenSize;
  int indexShorterSmasher = 0;
  int currentPosition = 0;
  int numOfSmashers = 0;
  // False while the smashers rise, true while they drop.
  bool position = false;

  int ExecutionOrder() const override { return SmashOutOrder::kGameManager; }
  // A second controller destroys its own object; the first publishes Instance.
  void Awake() override;
  // No gravity, 30 frames a second, the screen's corner, and the first row.
  void Start() override;
  // The disc's move, the smashers' move, the release, in that order.
  void Update() override;
  // Gives back the 2D gravity the scene found, so the rest of the app falls as before.
  void OnDestroy() override;

  engine::Routine CreateScene();
  engine::Routine SlideDown();
  engine::Routine NewScene();
  engine::Routine Restart(bool startGame);

  void ShowPlayer();
  void HidePlayer();
  void ClearScene();
  // Ends a game in PLAYING or MOVINGSMASHERS; anything else is ignored.
  void GameOver();

  // The scene's buttons.
  void RestartGame();
  void OnHomeClicked();
  void Slide();

 private:
  void MovePlayer();
  void MoveSmashers();
  void SmashersArrived();
  // Puts the disc on the bottom block of currentPosition.
  void PlacePlayer();
  void SetPlayerShown(bool sprite, bool collider);
  void PlayOverlay(const char* state);

  engine::Vector2 gravityFound_;
  bool gravitySet_ = false;
};
