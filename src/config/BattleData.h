#pragma once

// The player's challenge progress: created with the save and never replaced, so
// an ascension keeps it. Each counter also goes out as an analytics event.
struct BattleData {
  int L = 1;   // the next level to fight
  int RL = 1;  // the lowest level whose golden-key reward is not yet claimed
  int AD = 1;  // position 1, 2 or 3 in the ad cycle of the doubled level reward
  int CC = 0;  // matches started
  int VC = 0;  // levels won
  int FC = 0;  // matches lost

  void AddLevel();
  void AddCC();
  void AddVC();
  void AddFC();
};
