/*
 * Turns a tap into a slide and the end of the slide into a new layout. The grid sets moveable
 * beforehand; the tap picks the direction from it, Go starts the motion, and UpdateStatus then
 * writes the move to the board.
 */
#include "arcade/fifteen/Tile.h"

#include "arcade/fifteen/GameManager.h"
#include "arcade/fifteen/GameUI.h"
#include "arcade/fifteen/Grid.h"
#include "arcade/fifteen/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WallClock.h"
#include "platform/tween/Tweens.h"

namespace {

// Compared with the squared length of moveable, which the grid sets to 0 or 1.
constexpr float kStandsStill = 1e-10f;

}  // namespace

void Tile::Start() { scale = transform().lossyScale(); }

void Tile::OnMouseDown() {
  GameManager* manager = GameManager::Instance;
  if (!manager || manager->isMoving || manager->isPause) return;
  SoundManager* sound = SoundManager::Instance;
  if (moveable.x * moveable.x + moveable.y * moveable.y < kStandsStill) {
    if (sound) sound->MakeUnmovableTileSound();
    return;
  }
  if (sound) sound->MakeMoveableTileSound();
  if (!manager->isStarted) {
    manager->isStarted = true;
    // Set before the slide starts, so its 0.2 s count as play.
    if (grid && grid->gameUI) grid->gameUI->timeStart = engine::WallClock::NowMilliseconds();
  }
  if (moveable.x > 0)
    GoRight();
  else if (moveable.x < 0)
    GoLeft();
  else if (moveable.y > 0)
    GoUp();
  else
    GoDown();
}

void Tile::GoRight() { Go({Step(scale.x), 0, 0}); }
void Tile::GoLeft() { Go({-Step(scale.x), 0, 0}); }
void Tile::GoUp() { Go({0, Step(scale.y), 0}); }
void Tile::GoDown() { Go({0, -Step(scale.y), 0}); }

void Tile::Go(engine::Vector3 move) {
  if (GameManager::Instance) GameManager::Instance->MoveStarted();
  engine::tween::Move(transform(), transform().position() + move, kSlideSeconds).OnComplete([this] { UpdateStatus(); });
}

void Tile::UpdateStatus() {
  if (Grid* board = grid.get()) {
    const int from = index;
    const int tile = board->invertIndexes[from];
    board->indexes[tile] = board->indexes[Constants::EMPTY];
    board->indexes[Constants::EMPTY] = from;
    board->UpdateInverIndexes();
    // A row down is four cells on: from cell 11 with (0, -1) to 15. The grid clears moveable, so
    // this comes before its UpdateStatus.
    index += static_cast<int>(moveable.x) - Constants::GRID_SIZE * static_cast<int>(moveable.y);
    board->UpdateStatus();
  }
  // Last, so no tap gets in before the board is up to date.
  if (GameManager::Instance) GameManager::Instance->MoveEnded();
}
