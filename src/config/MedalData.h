#pragma once
#include "core/state/InfoState.h"

// The player's record of one medal, kept in the save under the medal id: not
// claimed (N) or claimed (U). LV travels with the save and is never read.
struct MedalData {
  int LV = 0;
  InfoState S = InfoState::N;
};
