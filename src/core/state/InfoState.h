#pragma once
#include "platform/base/EnumNames.h"

// The state of every unlockable save record: locked, unlocked (or reached) and
// not yet bought (or claimed), unlocked but not affordable (views only), bought
// (or claimed), and the hero in use.
#define INFO_STATES(X) \
  X(N, 0)              \
  X(U, 1)              \
  X(NB, 2)             \
  X(B, 3)              \
  X(Use, 4)
ENGINE_ENUM(InfoState, INFO_STATES)
