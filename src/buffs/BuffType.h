#pragma once
#include "platform/base/EnumNames.h"

// The kind of a buff: it picks the price multiplier, and Special buffs are sold
// only by the feature that owns them, never in the buff shop.
#define BUFF_TYPES(X) \
  X(Ordinary, 0)      \
  X(Biscuit, 1)       \
  X(Candle, 2)        \
  X(Coordination, 3)  \
  X(Special, 4)
ENGINE_ENUM(BuffType, BUFF_TYPES)
