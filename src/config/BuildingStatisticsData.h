#pragma once

// The player's quality record of one mine, kept in the save under the mine id
// through every ascension.
struct BuildingStatisticsData {
  // Quality level, bought with magic bottles; each level adds 1 % production.
  int Q = 0;

  // Production factor of the quality inherit nodes: 1.1 for each one bought.
  double GetPro() const;
};
