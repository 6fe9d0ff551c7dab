#pragma once
#include "platform/base/EnumNames.h"

// The kind of a reward: none, gold (the value is seconds of the current
// production), magic bottles, a hero by id, common equipment chests.
#define REWARD_TYPES(X) \
  X(E, 0)               \
  X(G, 1)               \
  X(M, 2)               \
  X(R, 3)               \
  X(C, 4)
ENGINE_ENUM(RewardType, REWARD_TYPES)
