/*
 * Holds the layout as two arrays that mirror each other and derives from it which tiles may move.
 * Start deals once; after that each finished slide changes indexes, rebuilds the inverse and calls
 * UpdateStatus, which also notices the solved board and tells GameUI.
 */
#include "arcade/fifteen/Grid.h"

#include <cstddef>
#include <numeric>
#include <utility>

#include "arcade/fifteen/GameManager.h"
#include "arcade/fifteen/GameUI.h"
#include "arcade/fifteen/Tile.h"
#include "platform/engine/Application.h"
#include "platform/tween/Tweens.h"
#include "toolkit/ToolsManager.h"

namespace {

constexpr int kSize = Constants::GRID_SIZE;

}  // namespace

void Grid::Start() {
  std::iota(indexes.begin(), indexes.end(), 0);
  for (std::size_t t = 0; t < tiles.size(); ++t)
    if (Tile* tile = tiles[t].get()) tile->index = static_cast<int>(t);
  ShuffleTiles();
}

void Grid::Shuffle(Cells& a) {
  for (int i = static_cast<int>(a.size()) - 1; i > 0; --i) std::swap(a[i], a[ToolsManager::GetRandom(0, i)]);
}

// A sideways slide changes neither term; a vertical one carries a tile past three others and the
// gap by one row, so the sum stays even or odd. Home gives 0 + 1 + 3 = 4, solvable; with two
// neighbouring tiles swapped it is 5, which no slides can mend.
bool Grid::IsSolvable(const Cells& indexes) {
  int inversions = 0;
  for (int i = 1; i < Constants::EMPTY; ++i)
    for (int k = 0; k < i; ++k)
      if (indexes[k] > indexes[i]) ++inversions;
  return (inversions + 1 + indexes[Constants::EMPTY] / kSize) % 2 == 0;
}

// The deal counts as tiles in motion: a tap waits until they stand in their cells.
void Grid::ShuffleTiles() {
  do {
    Shuffle(indexes);
  } while (!IsSolvable(indexes));
  // UpdateStatus finds the gap's neighbours through the inverse, so it has to be rebuilt first.
  UpdateInverIndexes();
  GameManager* manager = GameManager::Instance;
  for (std::size_t t = 0; t < tiles.size() && t < static_cast<std::size_t>(Constants::EMPTY); ++t) {
    Tile* tile = tiles[t].get();
    const engine::GameObject* anchor =
        static_cast<std::size_t>(indexes[t]) < posistions.size() ? posistions[indexes[t]].get() : nullptr;
    if (!tile) continue;
    tile->index = indexes[t];
    if (!anchor) continue;
    if (manager) manager->MoveStarted();
    engine::tween::Move(tile->transform(), anchor->transform().position(), kDealSeconds).OnComplete([] {
      if (GameManager::Instance) GameManager::Instance->MoveEnded();
    });
  }
  UpdateStatus();
}

void Grid::UpdateInverIndexes() {
  // Tile 3 in cell 7 gives invertIndexes[7] = 3. Every entry is renewed only because indexes holds
  // each cell once.
  for (int i = 0; i < Constants::CELLS; ++i) invertIndexes[indexes[i]] = i;
}

Tile* Grid::TileIn(int cell) const {
  const int t = invertIndexes[cell];
  return t >= 0 && static_cast<std::size_t>(t) < tiles.size() ? tiles[t].get() : nullptr;
}

void Grid::UpdateStatus() {
  for (const auto& tile : tiles)
    if (tile) tile->moveable = {0, 0};
  const int gap = indexes[Constants::EMPTY];
  const auto give = [this](int cell, engine::Vector2 towardsGap) {
    if (Tile* tile = TileIn(cell)) tile->moveable = towardsGap;
  };
  if (gap >= kSize) give(gap - kSize, {0, -1});
  if (gap < Constants::CELLS - kSize) give(gap + kSize, {0, 1});
  // The column test keeps the rows apart: with the gap in cell 4, cell 3 is one less but ends the
  // row above.
  if (gap % kSize >= 1) give(gap - 1, {1, 0});
  if (gap % kSize <= kSize - 2) give(gap + 1, {-1, 0});
  // This check reads each tile's own index, so a slide must update that before it calls here.
  if (IsGameOver(tiles)) {
    engine::Debug::Log("Grid: every tile is home");
    if (gameUI) gameUI->OnGameOver();
  }
}

bool Grid::IsGameOver(const std::vector<engine::Handle<Tile>>& tiles) {
  for (std::size_t t = 0; t < tiles.size(); ++t)
    if (tiles[t] && tiles[t]->index != static_cast<int>(t)) return false;
  return true;
}
