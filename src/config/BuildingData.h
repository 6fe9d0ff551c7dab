#pragma once

// The player's record of one mine, kept in the save under the mine id and made
// afresh at level 0 for every new run.
struct BuildingData {
  // Levels bought.
  int L = 0;
  // Current production per second, written by the production recalculation.
  double CO = 0;
  // Gold the mine has earned since the record was made.
  double LCO = 0;
};
