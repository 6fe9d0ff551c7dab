#pragma once
#include "core/state/InfoState.h"

// The player's record of one hero (saved under the hero id). The hero is owned
// in U and Use; Use marks the one walking hero.
struct RolesData {
  InfoState State = InfoState::N;
  int L = 1;   // hero level
  int QL = 0;  // quality level, 0 to 35
  int AL = 0;  // attribute level, 0 to 150
  int FT = 0;  // hero fragments held
};
