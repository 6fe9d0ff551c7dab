/*
 * Runs the game as a cycle of coroutines and per-frame steps, joined by the state that UIManager4
 * holds. CreateScene builds a row and sets MOVINGSMASHERS; MoveSmashers then eases the smashers
 * towards smashersTargetPositions, and SmashersArrived reads the flag position to tell a finished
 * rise from a finished drop. A rise leads to MENU, or to PLAYING with SlideDown, which swaps the
 * targets and later sets the smashers moving again; a drop leads to NewScene, which scores and
 * rebuilds. The row's vectors share one index, the column, and ClearScene must empty them before
 * the next CreateScene.
 */
#include "arcade/smashout/GameManager4.h"

#include <algorithm>
#include <cmath>

#include "arcade/smashout/AudioManager.h"
#include "arcade/smashout/ScoreManager.h"
#include "arcade/smashout/UIManager4.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DeviceInput.h"
#include "platform/engine/Random.h"
#include "platform/engine/Renderers.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

GameManager4* GameManager4::Instance = nullptr;

namespace {

constexpr const char* kObstacle = "Obstacle";

// Takes a pointer to member, so the clip is read from Instance only after the null check; without
// a manager the game goes on silently.
void Effect(const engine::AudioClip* AudioManager::*clip) {
  if (AudioManager* audio = AudioManager::Instance) audio->PlayEffects(audio->*clip);
}

float ScreenWidth() {
  const engine::Camera* camera = engine::Camera::main();
  return camera ? camera->screenSize.x : engine::Camera::kDefaultScreenSize.x;
}

// The centre of column i of a row whose columns are width wide.
float ColumnX(int i, float width, float halfWidth) { return width * (static_cast<float>(i) + 0.5f) - halfWidth; }

// Without a sprite renderer the size is zero, so PlacePlayer would use the object's bare centre.
engine::Bounds BoundsOf(const engine::GameObject& object) {
  const auto* renderer = object.GetComponent<engine::SpriteRenderer>();
  return renderer ? renderer->bounds() : engine::Bounds{object.transform().position(), {}};
}

}  // namespace

void GameManager4::Awake() {
  if (Instance && Instance != this) {
    engine::Destroy(&gameObject());
    return;
  }
  Instance = this;
}

void GameManager4::OnDestroy() {
  // gravitySet_ is false until Start has saved the old gravity, so a controller that never started
  // does not overwrite it with zeros.
  if (gravitySet_) engine::Physics2D::SetGravity(gravityFound_);
  if (Instance == this) Instance = nullptr;
}

void GameManager4::Start() {
  gravityFound_ = engine::Physics2D::gravity();
  gravitySet_ = true;
  engine::Physics2D::SetGravity({0, 0});
  engine::Application::SetTargetFrameRate(kFrameRate);
  if (const engine::Camera* camera = engine::Camera::main())
    screenSize = camera->ScreenToWorldPoint({camera->screenSize.x, camera->screenSize.y, 0});
  StartCoroutine(CreateScene());
}

// ---- rows --------------------------------------------------------------------

engine::Routine GameManager4::CreateScene() {
  HidePlayer();
  // A game that ended during play or a drop leaves this true; without the reset the new row's rise
  // would be counted as a survived drop.
  position = false;
  if (uIManager) uIManager->SetGameState4(GameState4::CREATINGSCENE);
  // The integer Range leaves out its upper bound, hence the + 1; the columns number 5 to 10 by
  // default.
  const int n = engine::Random::Range(minNumberOfSmashers, maxNumberOfSmashers + 1);
  numOfSmashers = n;
  indexShorterSmasher = engine::Random::Range(0, n);
  const float halfWidth = screenSize.x, halfHeight = screenSize.y;
  // With a view 5.625 wide and 5 columns each is 1.125 wide, and ColumnX puts column 0 at 0.5 *
  // 1.125 - 2.8125 = -2.25.
  const float width = 2 * halfWidth / static_cast<float>(n);
  std::vector<float> heights;
  for (int i = 0; i < n && block; ++i) {
    const float h = engine::Random::Range(0.4f * halfHeight, 0.8f * halfHeight);
    engine::GameObject* bottom = engine::Instantiate(*block);
    bottom->transform().localScale = {width, h, 0};
    bottom->transform().SetPosition({ColumnX(i, width, halfWidth), h / 2 - halfHeight, 0});
    bottomSmashers.push_back(bottom->handle());
    lastSmasher = bottom->handle();
    heights.push_back(h);
  }
  for (int i = 0; i < static_cast<int>(heights.size()); ++i) {
    const float h = heights[i];
    engine::GameObject* smasher = engine::Instantiate(*block);
    // Block and smasher together fill the view's height. For halfHeight 5 and h 3 the block spans
    // -5 to -2, and the smasher, 7 high and centred at 1.5, spans -2 to 5; in the column of
    // indexShorterSmasher it rests 1 higher and leaves a gap.
    smasher->transform().localScale = {width, 2 * halfHeight - h, 0};
    const float rest = h / 2 + (i == indexShorterSmasher ? kSafeGap : 0);
    smasher->transform().SetPosition({ColumnX(i, width, halfWidth), rest, 0});
    smashersStartPositions.push_back(rest);
    smashersTargetPositions.push_back(rest + moveDistance);
    upSmashers.push_back(smasher->handle());
    lastSmasher = smasher->handle();
  }
  Effect(&AudioManager::slide);
  if (uIManager) uIManager->SetGameState4(GameState4::MOVINGSMASHERS);
  co_await engine::WaitForSeconds(kOverlayHideSeconds);
  PlayOverlay("GameOverlayHide");
}

engine::Routine GameManager4::SlideDown() {
  Effect(&AudioManager::counter);
  // Nothing moves yet, because MoveSmashers works only in MOVINGSMASHERS; the new targets take
  // effect when the state changes after the wait.
  smashersTargetPositions = smashersStartPositions;
  co_await engine::WaitForSeconds(kDropSeconds);
  Effect(&AudioManager::slide);
  if (uIManager) uIManager->SetGameState4(GameState4::MOVINGSMASHERS);
}

engine::Routine GameManager4::NewScene() {
  if (uIManager) uIManager->SetGameState4(GameState4::CREATINGSCENE);
  if (scoreManager) scoreManager->UpdateScore(1);
  co_await engine::WaitForSeconds(kNewRowSeconds);
  ClearScene();
  StartCoroutine(CreateScene());
}

engine::Routine GameManager4::Restart(bool startGame) {
  PlayOverlay("GameOverlayShow");
  // The wait of 0.6 s outlasts the overlay's fade of 0.5 s, so the old row is cleared behind a
  // covered screen.
  co_await engine::WaitForSeconds(kRestartSeconds);
  if (startGame && uIManager) uIManager->ShowGameplay();
  ClearScene();
  if (scoreManager) {
    scoreManager->currentScore = 0;
    scoreManager->UpdateScore(0);
  }
  StartCoroutine(CreateScene());
}

void GameManager4::ClearScene() {
  smashersStartPositions.clear();
  smashersTargetPositions.clear();
  upSmashers.clear();
  bottomSmashers.clear();
  // Finds blocks and smashers alike by tag, so this has to run before CreateScene, or the new row
  // would go too.
  for (engine::GameObject* obstacle : engine::GameObject::FindGameObjectsWithTag(kObstacle)) engine::Destroy(obstacle);
}

// ---- every frame -------------------------------------------------------------

void GameManager4::Update() {
  MovePlayer();
  MoveSmashers();
  // Checked after MovePlayer, so a release allows a move from the next frame on. Each press gives
  // at most one step, since MovePlayer clears canMove.
  if (uIManager && uIManager->GetGameState4() == GameState4::PLAYING && engine::DeviceInput::GetMouseButtonUp(0))
    canMove = true;
}

void GameManager4::MovePlayer() {
  if (!uIManager || uIManager->GetGameState4() != GameState4::PLAYING || !engine::DeviceInput::GetMouseButtonDown(0) ||
      !canMove)
    return;
  // Returns before canMove is cleared, so a press on a button does not use up the move.
  if (uIManager->IsButton()) return;
  if (engine::DeviceInput::mousePosition().x > ScreenWidth() / 2) {
    if (currentPosition < numOfSmashers - 1) {
      ++currentPosition;
      Effect(&AudioManager::buttonClick);
    }
  } else if (currentPosition > 0) {
    --currentPosition;
    Effect(&AudioManager::buttonClick);
  }
  canMove = false;
  PlacePlayer();
}

// The step follows the frame rate: each frame covers the same share of the way left.
void GameManager4::MoveSmashers() {
  if (!uIManager || uIManager->GetGameState4() != GameState4::MOVINGSMASHERS) return;
  const float t = std::clamp(smasherMoveSpeed, 0.0f, 1.0f);
  for (std::size_t i = 0; i < upSmashers.size() && i < smashersTargetPositions.size(); ++i) {
    engine::GameObject* smasher = upSmashers[i].get();
    if (!smasher) continue;
    engine::Vector3 at = smasher->transform().position();
    at.y += t * (smashersTargetPositions[i] - at.y);
    at.z = 0;
    smasher->transform().SetPosition(at);
  }
  // Column 0 stands for the whole row, as all smashers travel the same distance at the same share.
  // For 3 units and a share of 0.2 the frames cover 0.6, 0.48 and so on, and the rest falls below
  // 0.001 after 36 frames.
  if (upSmashers.empty() || !upSmashers[0] || smashersTargetPositions.empty() ||
      std::fabs(upSmashers[0]->transform().position().y - smashersTargetPositions[0]) >= kArrived)
    return;
  SmashersArrived();
}

void GameManager4::SmashersArrived() {
  // Sets the exact targets, so the small remainder of the easing does not stay in the row.
  for (std::size_t i = 0; i < upSmashers.size() && i < smashersTargetPositions.size(); ++i)
    if (engine::GameObject* smasher = upSmashers[i].get()) {
      engine::Vector3 at = smasher->transform().position();
      smasher->transform().SetPosition({at.x, smashersTargetPositions[i], at.z});
    }
  const bool dropped = position;
  position = !position;
  if (dropped) {
    StartCoroutine(NewScene());
    return;
  }
  currentPosition = engine::Random::Range(0, numOfSmashers);
  PlacePlayer();
  ShowPlayer();
  // While the menu is shown the row stays raised in MENU and no drop is started here; otherwise
  // the countdown to the drop begins at once.
  const bool menuShown = uIManager && uIManager->mainMenuGui && uIManager->mainMenuGui->activeInHierarchy();
  if (menuShown) {
    uIManager->SetGameState4(GameState4::MENU);
    return;
  }
  StartCoroutine(SlideDown());
  if (uIManager) uIManager->SetGameState4(GameState4::PLAYING);
}

void GameManager4::PlacePlayer() {
  if (!player || currentPosition < 0 || currentPosition >= static_cast<int>(bottomSmashers.size())) return;
  const engine::GameObject* bottom = bottomSmashers[currentPosition].get();
  if (!bottom) return;
  const engine::Bounds column = BoundsOf(*bottom), disc = BoundsOf(*player);
  const engine::Vector3 at = bottom->transform().position();
  // Stands the disc on the block's top edge: a block centred at -3.5 and 3 high with a disc 0.4
  // across gives -3.5 + 1.5 + 0.2 = -1.8. The disc keeps its own z.
  player->transform().SetPosition(
      {at.x, at.y + column.size.y / 2 + disc.size.y / 2, player->transform().position().z});
}

// ---- the disc and the end ----------------------------------------------------

void GameManager4::SetPlayerShown(bool sprite, bool collider) {
  if (!player) return;
  if (auto* renderer = player->GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(sprite);
  if (auto* circle = player->GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(collider);
}

void GameManager4::ShowPlayer() { SetPlayerShown(true, true); }
void GameManager4::HidePlayer() { SetPlayerShown(false, false); }

void GameManager4::GameOver() {
  // A missing uIManager counts as MENU and returns below, which is why uIManager can be used
  // without a check further down.
  const GameState4 state = uIManager ? uIManager->GetGameState4() : GameState4::MENU;
  if (state != GameState4::PLAYING && state != GameState4::MOVINGSMASHERS) return;
  // Ends a pending SlideDown or NewScene, which would otherwise move the smashers or add a point
  // after the end.
  StopAllCoroutines();
  Effect(&AudioManager::gameOver);
  Effect(&AudioManager::smash);
  if (AudioManager* audio = AudioManager::Instance) audio->PlayMusic(audio->menuMusic);
  uIManager->ShowGameOver();
  if (player)
    if (auto* renderer = player->GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(false);
  if (scoreManager) scoreManager->UpdateScoreGameover();
}

void GameManager4::PlayOverlay(const char* state) {
  if (!gameOverlay) return;
  if (auto* animator = gameOverlay->GetComponent<engine::Animator>()) animator->Play(state);
}

void GameManager4::RestartGame() { StartCoroutine(Restart(true)); }
void GameManager4::OnHomeClicked() { StartCoroutine(Restart(false)); }
void GameManager4::Slide() { StartCoroutine(SlideDown()); }
