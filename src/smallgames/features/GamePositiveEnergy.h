#pragma once
// The player-group panel's small game (registry id 10005): its activity entry
// comes with inherit node 7154; its page shows how to reach other players.

#include "smallgames/core/SmallGame.h"

class GamePositiveEnergy : public SmallGame {
 public:
  GamePositiveEnergy() : SmallGame(10005, 0) {}

  // With node 7154 bought: the activity entry.
  void Start();
  void OnClick();
};
