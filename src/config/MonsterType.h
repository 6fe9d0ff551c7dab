#pragma once
#include "platform/base/EnumNames.h"

// How a monster fights; every species of the table is melee.
#define MONSTER_TYPES(X) \
  X(ordinary, 0)         \
  X(specia, 1)           \
  X(boss, 2)             \
  X(melee, 3)            \
  X(ranged, 4)
ENGINE_ENUM(MonsterType, MONSTER_TYPES)
