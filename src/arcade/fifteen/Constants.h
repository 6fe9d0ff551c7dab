#pragma once
// The fifteen puzzle's board: GRID_SIZE x GRID_SIZE cells numbered row by row from the
// top left; fifteen tiles (0 to 14, tile t at home in cell t) and the gap, number 15,
// at home in the last cell.

struct Constants {
  static constexpr int GRID_SIZE = 4;
  static constexpr int CELLS = GRID_SIZE * GRID_SIZE;
  // The gap's number, and its home cell.
  static constexpr int EMPTY = CELLS - 1;
};
