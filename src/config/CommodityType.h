#pragma once
#include "platform/base/EnumNames.h"

// What a magic-bottle store item delivers: the first form of a monster, gold
// worth some seconds of production, or a hero.
#define COMMODITY_TYPES(X) \
  X(Monster, 0)            \
  X(Coin, 1)               \
  X(Role, 2)
ENGINE_ENUM(CommodityType, COMMODITY_TYPES)
