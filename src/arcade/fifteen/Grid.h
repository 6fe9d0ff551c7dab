#pragma once
// The board: where each tile stands, the deal, and which tiles may slide.
//   indexes[t]        the cell of tile t; indexes[15] is the gap's cell
//   invertIndexes[p]  the tile in cell p (15 at the gap)
// On its first frame the grid puts every tile home, then deals: it shuffles the
// layout until it can be solved and moves the tiles to their cells.

#include <array>
#include <vector>

#include "arcade/fifteen/Constants.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

class GameUI;
class Tile;

class Grid : public engine::Component {
 public:
  using Cells = std::array<int, Constants::CELLS>;

  // Seconds the deal moves a tile to its cell.
  static constexpr double kDealSeconds = 0.5;

  // The scene's: the tiles in number order, the anchor of each cell in cell order.
  std::vector<engine::Handle<Tile>> tiles;
  std::vector<engine::Handle<engine::GameObject>> posistions;
  engine::Handle<GameUI> gameUI;

  Cells indexes{};
  Cells invertIndexes{};

  void Start() override;

  // One pass in place: for i from the last entry down to 1, swaps entry i with one
  // drawn from 0 to i - 1, so every entry leaves the place it held.
  static void Shuffle(Cells& a);
  // Inversions of the tiles' cells in tile order, plus 1, plus the gap's row: even
  // when the layout can be solved.
  static bool IsSolvable(const Cells& indexes);
  // Shuffles until the layout can be solved, then moves the tiles there.
  void ShuffleTiles();
  void UpdateInverIndexes();
  // Gives the tiles beside the gap the direction towards it (every other tile none)
  // and ends the game when every tile is home.
  void UpdateStatus();
  static bool IsGameOver(const std::vector<engine::Handle<Tile>>& tiles);

 private:
  Tile* TileIn(int cell) const;
};
