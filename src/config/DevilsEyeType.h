#pragma once
#include "platform/base/EnumNames.h"

// What a golden-coin reward pays: a percent of the spendable gold, some seconds of
// the current production, or nothing (the last two).
#define DEVILS_EYE_TYPES(X) \
  X(CoinSum, 0)             \
  X(CoinTimer, 1)           \
  X(MonsterKill, 2)         \
  X(Building, 3)
ENGINE_ENUM(DevilsEyeType, DEVILS_EYE_TYPES)
