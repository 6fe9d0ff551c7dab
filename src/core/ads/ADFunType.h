#pragma once
#include "platform/base/EnumNames.h"

// What a rewarded-ad request is for. Every request is served alike; the purpose
// only goes to the trace line.
#define AD_FUN_TYPES(X)    \
  X(Empty, 0)              \
  X(AD_Network, 1)         \
  X(AD_Def, 2)             \
  X(AD_Philanthropist, 3)  \
  X(AD_OffLine, 4)         \
  X(AD_Carnival, 5)        \
  X(AD_DoubleSpeed, 6)     \
  X(AD_DevilsEye, 7)       \
  X(AD_GameMatch, 8)       \
  X(AD_BattleVictory, 9)   \
  X(AD_GoldenKeyAD, 10)    \
  X(AD_Tessmove, 11)       \
  X(AD_TwinBalls, 12)      \
  X(AD_FifteenPuzlze, 13)  \
  X(AD_SmashOut, 14)
ENGINE_ENUM(ADFunType, AD_FUN_TYPES)
