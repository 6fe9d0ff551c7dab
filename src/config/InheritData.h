#pragma once
#include "core/state/InfoState.h"

// The player's record of one inherit (magic book) node, kept in the save under
// the node id: locked, unlocked for sale, or bought.
struct InheritData {
  InfoState S = InfoState::N;
};
