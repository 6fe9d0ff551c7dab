// The controller's turn after every move: full lines, the new box, the end check.
#include <algorithm>
#include <utility>
#include <vector>

#include "arcade/tessmove/Boxes.h"
#include "arcade/tessmove/GameManager.h"
#include "arcade/tessmove/GridUnit.h"
#include "arcade/tessmove/PlayerController.h"
#include "arcade/tessmove/SoundManager.h"
#include "platform/engine/Random.h"

namespace Tessmove {

namespace {

// Extra wait before the turn when boxesIsbeingDestroyed is set.
constexpr double kAfterMegaClear = 0.5;
constexpr double kAfterPlacing = 0.1;
// As long as kBreakSeconds, so isChecking stays set while the cleared boxes play their break.
constexpr double kAfterClearing = 0.7;

// Gives null for a missing cell, an empty one, or one held by anything but a box, so the figure
// standing in a line keeps it from being full.
engine::GameObject* BoxOn(const GridUnit* cell) {
  engine::GameObject* occupant = cell ? cell->Occupant() : nullptr;
  return occupant && (IsBox(*occupant) || IsStaticBox(*occupant)) ? occupant : nullptr;
}

// Adds the line's boxes to the set when there are `length` of them; true when there were.
bool TakeFullLine(const std::vector<engine::GameObject*>& line, int length, std::vector<engine::GameObject*>& set) {
  // All or nothing: four boxes in a line of five add none to the set.
  if (static_cast<int>(line.size()) != length) return false;
  // A box where a full row crosses a full column is met twice but kept once, so it is broken once
  // and leaves one cube.
  for (engine::GameObject* box : line)
    if (std::find(set.begin(), set.end(), box) == set.end()) set.push_back(box);
  return true;
}

}  // namespace

// isChecking is raised before the routine starts, and each of the routine's exits lowers it again.
void GameManager::OnPlayerSnapToGrid() {
  isChecking = true;
  StartCoroutine(WaitForBoxSnapIntoPosition());
}

// Runs from inside the figure's snap, before the boxes take their cells again.
engine::Routine GameManager::WaitForBoxSnapIntoPosition() {
  if (boxesIsbeingDestroyed) co_await engine::WaitForSeconds(kAfterMegaClear);
  boxesIsbeingDestroyed = false;
  co_await engine::WaitForEndOfFrame();  // every box stands on its cell again
  // A dry count: a new box comes only when no line is full.
  if (CheckGetScore(false) == 0) PlaceNewBox();
  co_await engine::WaitForSeconds(kAfterPlacing);
  co_await engine::WaitForEndOfFrame();
  if (CheckEndGame()) {  // the figure is boxed in: no line is cleared
    isChecking = false;
    co_return;
  }
  co_await engine::WaitForEndOfFrame();
  // Holds just for this call. SpawnPointCube reads it and skips its own wait, since this routine
  // already stands at the end of the frame.
  clearingAtFrameEnd_ = true;
  const int cleared = CheckGetScore(true);
  clearingAtFrameEnd_ = false;
  if (cleared == 0) {
    isChecking = false;
    co_return;
  }
  co_await engine::WaitForSeconds(kAfterClearing);
  isChecking = false;
}

// Counts boxes line by line, so a crossing counts twice: on a 5 by 5 board a full row and a full
// column return 10, while the set holds 9. Without destroy the board stays as it was.
int GameManager::CheckGetScore(bool destroy) {
  int total = 0;
  std::vector<engine::GameObject*> set;
  for (int y = 0; y < numberOfRow; ++y) {
    std::vector<engine::GameObject*> line;
    for (int x = 0; x < numberOfCollumn; ++x)
      if (engine::GameObject* box = BoxOn(Cell(x, y))) line.push_back(box);
    if (TakeFullLine(line, numberOfCollumn, set)) total += numberOfCollumn;
  }
  for (int x = 0; x < numberOfCollumn; ++x) {
    std::vector<engine::GameObject*> line;
    for (int y = 0; y < numberOfRow; ++y)
      if (engine::GameObject* box = BoxOn(Cell(x, y))) line.push_back(box);
    if (TakeFullLine(line, numberOfRow, set)) total += numberOfRow;
  }
  if (destroy)
    for (engine::GameObject* box : set) {
      // The position is read before the break begins, as the cube must appear where the box stood.
      const engine::Vector3 at = box->transform().position();
      StartCoroutine(SpawnPointCube(DestroyBoxes(box) ? megaPointCube : pointCubeTemplate, at));
    }
  return total;
}

bool GameManager::DestroyBoxes(engine::GameObject* box) {
  if (SoundManager* sound = SoundManager::Instance) sound->PlayEffect(sound->destroyBox);
  return box && BreakWithAnimation(*box);
}

// Takes its arguments by value, because they must outlast the wait.
engine::Routine GameManager::SpawnPointCube(engine::ObjectBuilder cube, engine::Vector3 position) {
  if (!clearingAtFrameEnd_) co_await engine::WaitForEndOfFrame();
  engine::Instantiate(cube, position, engine::Quaternion::Identity());
}

// ---- the new box -----------------------------------------------------------

void GameManager::PlaceNewBox() {
  // Drawn once, so all attempts of this call place the same kind. A frequency of 0.2 makes about
  // one box in five static.
  const bool fixed = engine::Random::Range(0.0f, 1.0f) < staticBoxFrequency;
  std::vector<GridUnit*> candidates;
  for (GridUnit* cell : Cells())
    if (!cell->Occupant() && CheckValidBoxIndex(*cell)) candidates.push_back(cell);
  if (candidates.empty()) {
    InstantiateFinalBoxToEndGame();
    return;
  }
  // The attempts step on by 0, 1, 2 ... from a start that is never the last candidate
  // (unless it is the only one), so they visit 0, 1, 3, 6 ... places on and may come back.
  const int n = static_cast<int>(candidates.size());
  int index = std::clamp(engine::Random::Range(0, n - 1), 0, n - 1);
  for (int k = 0; k < n; ++k) {
    // With five candidates and a start of 1, the attempts go to 1, 2, 4, 2, 1.
    index = (index + k) % n;
    GridUnit* cell = candidates[static_cast<std::size_t>(index)];
    engine::GameObject* box =
        engine::Instantiate(fixed ? staticBoxTemplate : boxTemplate, Above(*cell), engine::Quaternion::Identity());
    if (!box) return;
    // The box holds its cell during the check. If the figure would be shut in, the check removes
    // the box and the cell is freed for the next attempt.
    cell->SetOccupant(box);
    if (CheckIfPlayerAbleToMove(box)) return;
    cell->SetOccupant(nullptr);
  }
}

// Refuses a cell whose row or column has just one place left, so a new box does not complete a
// line by itself. Any occupant counts, the figure included: in a column of five, the figure and
// three boxes are enough to refuse.
bool GameManager::CheckValidBoxIndex(const GridUnit& cell) const {
  int inColumn = 0, inRow = 0;
  for (int y = 0; y < numberOfRow; ++y)
    if (const GridUnit* other = Cell(cell.X(), y); other && other->Occupant()) ++inColumn;
  for (int x = 0; x < numberOfCollumn; ++x)
    if (const GridUnit* other = Cell(x, cell.Y()); other && other->Occupant()) ++inRow;
  return inColumn != numberOfRow - 1 && inRow != numberOfCollumn - 1;
}

// One open direction is enough. Without a figure the new box is removed as well.
bool GameManager::CheckIfPlayerAbleToMove(engine::GameObject* newBox) {
  const PlayerController* figure = playerController.get();
  if (figure)
    for (PlayerController::PlayerMoveDir direction : PlayerController::kDirections)
      if (figure->CheckGridToMove(direction) > 0) return true;
  RemoveFromScene(newBox);
  return false;
}

// Used when no cell qualifies. It takes the first free neighbour of the figure, trying x - 1, x +
// 1, y - 1, then y + 1; CheckEndGame later decides whether the run is over.
void GameManager::InstantiateFinalBoxToEndGame() {
  const PlayerController* figure = playerController.get();
  if (!figure) return;
  const int x = static_cast<int>(figure->playerIndex.x), y = static_cast<int>(figure->playerIndex.y);
  for (auto [nx, ny] : {std::pair{x - 1, y}, std::pair{x + 1, y}, std::pair{x, y - 1}, std::pair{x, y + 1}}) {
    const GridUnit* cell = Cell(nx, ny);
    if (!cell || cell->Occupant()) continue;
    engine::Instantiate(boxTemplate, Above(*cell), engine::Quaternion::Identity());
    return;
  }
}

// A missing figure does not end the run. Otherwise all four directions must be closed before it
// dies.
bool GameManager::CheckEndGame() {
  PlayerController* figure = playerController.get();
  if (!figure) return false;
  for (PlayerController::PlayerMoveDir direction : PlayerController::kDirections)
    if (figure->CheckGridToMove(direction) > 0) return false;
  figure->Die();
  return true;
}

}  // namespace Tessmove
