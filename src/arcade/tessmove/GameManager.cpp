/*
 * Builds the board, turns the pointer into touch events and takes a run from Prepare through
 * Playing to GameOver, telling the rest of the game through static events. Start builds a board
 * and prepares the run; StartGame builds it anew and only then scatters the first boxes, since the
 * figure takes its cell when the new board is announced. The figure's death ends the run, and a
 * restart reloads the scene, with the static isRestart telling the next controller to begin by
 * itself. The slide, the cubes and the box placing read the board through Cell and Cells.
 */
#include "arcade/tessmove/GameManager.h"

#include <algorithm>

#include "arcade/kit/Publication.h"
#include "arcade/tessmove/GridUnit.h"
#include "arcade/tessmove/PlayerController.h"
#include "arcade/tessmove/PointCubes.h"
#include "arcade/tessmove/SoundManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DeviceInput.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scenes.h"
#include "platform/physics/Physics.h"

namespace Tessmove {

GameManager* GameManager::Instance = nullptr;
arcadekit::StaticEvent<GameState, GameState> GameManager::GameStateChanged;
arcadekit::StaticEvent<> GameManager::NewGridHasBeenCreated;
arcadekit::StaticEvent<GameManager::TouchState> GameManager::TouchStateChange;
int GameManager::GameCount = 0;
bool GameManager::isRestart = false;

namespace {

// Two points count as one within this squared distance.
constexpr float kSamePoint = 9.99999944e-11f;

// Compares squares to spare a root: the limit of about 1e-10 is a distance of about 0.00001.
bool Same(engine::Vector3 a, engine::Vector3 b) { return (a - b).sqrMagnitude() < kSamePoint; }

}  // namespace

void GameManager::SetGameState(GameState state) {
  if (state == gameState_) return;
  const GameState old = gameState_;
  // Stored before the event, so a listener that asks GetGameState sees the new state. As a
  // controller is born in Prepare, the first PrepareGame raises nothing.
  gameState_ = state;
  GameStateChanged.Raise(state, old);
}

// ---- lifecycle -------------------------------------------------------------

void GameManager::Awake() {
  if (Instance && Instance != this) engine::DestroyImmediate(&Instance->gameObject());
  // Set after the older controller is destroyed, because its OnDestroy works on this same static.
  Instance = this;
}

void GameManager::OnEnable() {
  // The events are static and outlive the scene while the handlers hold this, so each Add here
  // needs its Remove in OnDisable.
  PlayerController::PlayerDied.Add(this, [this] { PlayerController_PlayerDied(); });
  PlayerController::PlayerSnapToGrid.Add(this, [this] { OnPlayerSnapToGrid(); });
  MegaPointCube::MegaPointCubeDestroyingBoxes.Add(this, [this] { OnMegaPointCubeDestroyBoxes(); });
}

void GameManager::OnDisable() {
  PlayerController::PlayerDied.Remove(this);
  PlayerController::PlayerSnapToGrid.Remove(this);
  MegaPointCube::MegaPointCubeDestroyingBoxes.Remove(this);
}

void GameManager::Start() {
  // Must be read before CreateGrid, which moves this transform to centre the board.
  defaultPosition = transform().position();
  engine::Application::SetTargetFrameRate(targetFrameRate);
  m_Score = 0;
  CreateGrid();
  PrepareGame();
}

void GameManager::OnDestroy() { arcadekit::Unpublish(this, Instance); }

void GameManager::Update() { ReadPointer(); }

// ---- the pointer -----------------------------------------------------------

// While the pointer is held, the point its ray hits (zero when it hits nothing) tells
// the figure where a press began and that it moved; its release ends the press.
void GameManager::ReadPointer() {
  using engine::DeviceInput;
  if (DeviceInput::GetMouseButton(0)) {
    engine::Vector3 point;
    engine::RaycastHit hit;
    const engine::Vector2 pointer = DeviceInput::mousePosition();
    if (const engine::Camera* camera = engine::Camera::main();
        camera && engine::Physics::Raycast(camera->ScreenPointToRay({pointer.x, pointer.y, 0}), hit))
      point = hit.point;
    if (!touching) {
      // A press whose first ray hits nothing stores zero here, which keeps the Move branch shut
      // until the next press.
      lastRayPos = point;
      TouchStateChange.Raise(TouchState::Enter);
      touching = true;
    } else if (!Same(lastRayPos, {}) && !Same(point, lastRayPos)) {
      deltaMousePosition = point - lastRayPos;
      lastRayPos = point;
      TouchStateChange.Raise(TouchState::Move);
    }
  } else if (touching) {
    touching = false;
    TouchStateChange.Raise(TouchState::Exit);
  }
}

// ---- the board -------------------------------------------------------------

GridUnit* GameManager::Cell(int x, int y) const {
  if (x < 0 || y < 0 || static_cast<std::size_t>(x) >= gridUnitList.size()) return nullptr;
  const auto& column = gridUnitList[static_cast<std::size_t>(x)];
  return static_cast<std::size_t>(y) < column.size() ? column[static_cast<std::size_t>(y)].get() : nullptr;
}

// The fractions are cut off; the unset index (-1, -1) gives null.
GridUnit* GameManager::Cell(engine::Vector2 index) const {
  return Cell(static_cast<int>(index.x), static_cast<int>(index.y));
}

std::vector<GridUnit*> GameManager::Cells() const {
  std::vector<GridUnit*> cells;
  for (int y = 0; y < numberOfRow; ++y)
    for (int x = 0; x < numberOfCollumn; ++x)
      if (GridUnit* cell = Cell(x, y)) cells.push_back(cell);
  return cells;
}

engine::Vector3 GameManager::Above(const GridUnit& cell) const {
  return cell.transform().position() + engine::Vector3{0, spacing, 0};
}

void GameManager::CreateGrid() {
  for (auto& column : gridUnitList)
    for (auto& cell : column)
      if (GridUnit* old = cell.get()) RemoveFromScene(&old->gameObject());
  if (engine::GameObject* marker = gridPositionVisualization.get()) marker->SetActive(false);
  gridUnitList.assign(static_cast<std::size_t>(std::max(0, numberOfCollumn)),
                      std::vector<engine::Handle<GridUnit>>(static_cast<std::size_t>(std::max(0, numberOfRow))));
  // On the first call this is defaultPosition, and the centring below carries the child cells
  // along. On a later call the transform is already shifted, so the cells are made in their final
  // places and the centring changes nothing.
  const engine::Vector3 origin = transform().position();
  for (int y = 0; y < numberOfRow; ++y)
    for (int x = 0; x < numberOfCollumn; ++x) {
      const engine::Vector3 at = origin + engine::Vector3{spacing * static_cast<float>(x), 0, spacing * static_cast<float>(y)};
      engine::GameObject* object = engine::Instantiate(gridUnitTemplate, at, engine::Quaternion::Identity());
      auto* cell = object ? object->GetComponent<GridUnit>() : nullptr;
      // A template without a GridUnit leaves a null handle in the list, which Cells skips.
      if (!cell) continue;
      object->SetParent(&gameObject());
      cell->gridUnitIndex = {static_cast<float>(x), static_cast<float>(y)};
      gridUnitList[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = engine::MakeHandle(cell);
    }
  MoveGridToCenter();
  NewGridHasBeenCreated.Raise();
}

// Five columns at spacing 1 shift the board by 2, so its cells run from -2 to 2 around
// defaultPosition. Starting from defaultPosition, not the present place, keeps repeated calls from
// drifting.
void GameManager::MoveGridToCenter() {
  transform().SetPosition(defaultPosition - engine::Vector3{spacing * static_cast<float>(numberOfCollumn - 1) / 2, 0,
                                                            spacing * static_cast<float>(numberOfRow - 1) / 2});
}

void GameManager::CreateStartBox() {
  std::vector<GridUnit*> free;
  for (GridUnit* cell : Cells())
    if (!cell->Occupant()) free.push_back(cell);
  // One less than the shorter side: a board of 5 by 5 gets 4 boxes, too few to fill a line by
  // themselves.
  const int count = std::min(numberOfCollumn, numberOfRow) - 1;
  for (int i = 0; i < count && !free.empty(); ++i) {
    // Never the last free cell, unless it is the only one.
    const int n = static_cast<int>(free.size());
    const int index = std::clamp(engine::Random::Range(0, n - 1), 0, n - 1);
    engine::Instantiate(boxTemplate, Above(*free[static_cast<std::size_t>(index)]), engine::Quaternion::Identity());
    // Taken off the list here, so a later draw of this loop can't put a second box on the same
    // cell.
    free.erase(free.begin() + index);
  }
}

// ---- the run ---------------------------------------------------------------

void GameManager::PrepareGame() {
  SetGameState(GameState::Prepare);
  if (isRestart) {
    // Cleared before the run starts, so one restart starts one run.
    isRestart = false;
    StartGame();
  }
}

void GameManager::StartGame() {
  gamePause = false;
  SetGameState(GameState::Playing);
  if (SoundManager* sound = SoundManager::Instance; sound && sound->background.clip)
    sound->PlayMusic(sound->background, true);
  // A call during a run keeps its board and boxes; GameOver clears the flag, so the next start
  // builds anew.
  if (!isPlaying) {
    CreateGrid();
    CreateStartBox();
    isPlaying = true;
  }
}

void GameManager::GameOver() {
  isPlaying = false;
  if (SoundManager* sound = SoundManager::Instance) {
    if (sound->background.clip) sound->StopMusic();
    sound->PlayEffect(sound->gameOver);
  }
  SetGameState(GameState::GameOver);
  // Counted after the state event, so its listeners still read the number without this run.
  ++GameCount;
}

void GameManager::RestartGame(float delay) {
  isRestart = true;
  Invoke("RestartGame", delay, [] { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveSceneName()); });
}

void GameManager::HidePlayer() {
  // Deactivating the figure also runs its OnDisable, so it hears no touches, state changes or new
  // boards until it is shown.
  if (PlayerController* figure = playerController.get()) figure->gameObject().SetActive(false);
}

void GameManager::ShowPlayer() {
  if (PlayerController* figure = playerController.get()) figure->gameObject().SetActive(true);
}

}  // namespace Tessmove
