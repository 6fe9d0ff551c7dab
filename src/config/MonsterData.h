#pragma once

// The player's record of one monster species in the current run; the save keeps
// one per species row and replaces them all at every reset.
struct MonsterData {
  // Gold that kills of this species have paid since the save was last reset.
  double LCO = 0;
  // Kills of this species.
  int K = 0;
  // Gold factor of a kill; an effect raises it to 1.1.
  double P = 1;
  // Rage meter: a full meter starts a monster tide of the species.
  double M = 0;
};
