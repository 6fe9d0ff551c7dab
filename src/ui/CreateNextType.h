#pragma once
#include "platform/base/EnumNames.h"

// The steps of the tutorial story, in story order. V2_2, V2_4, V2_6, V4 and V6
// have no panel: they only act on the village.
#define CREATE_NEXT_TYPES(X) \
  X(Empty, 0)                \
  X(V1, 1)                   \
  X(V2, 2)                   \
  X(V2_1, 3)                 \
  X(V2_2, 4)                 \
  X(V2_3, 5)                 \
  X(V2_4, 6)                 \
  X(V2_5, 7)                 \
  X(V2_6, 8)                 \
  X(V3, 9)                   \
  X(V4, 10)                  \
  X(V5, 11)                  \
  X(V6, 12)
ENGINE_ENUM(CreateNextType, CREATE_NEXT_TYPES)
