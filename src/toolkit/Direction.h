#pragma once
#include "platform/base/EnumNames.h"

// The side of a button on which its information panel opens.
#define DIRECTIONS(X) \
  X(up, 0)            \
  X(down, 1)          \
  X(left, 2)          \
  X(right, 3)
ENGINE_ENUM(Direction, DIRECTIONS)
