#pragma once
#include "platform/base/EnumNames.h"

// The bonus kinds of the medals; a medal's value k belongs to the kind numbered k.
#define MEDAL_ATT_TYPES(X) \
  X(Empty, 0)              \
  X(ChallengeAtt, 1)       \
  X(Gold, 2)               \
  X(BattlePro, 3)          \
  X(EXP, 4)                \
  X(GoldenKey, 5)          \
  X(OffLinePro, 6)         \
  X(MatchPro, 7)           \
  X(GoldPro, 8)            \
  X(End, 9)
ENGINE_ENUM(MedalAttType, MEDAL_ATT_TYPES)
