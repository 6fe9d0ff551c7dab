/*
 * Declares, from one list of names and fixed numbers, the enumeration by which
 * SavedData::Statistics finds its counters.
 */
#pragma once
#include "platform/base/EnumNames.h"

// Keys of the save's event counters.
#define STATISTIC_TYPES(X)                \
  X(Empty, 0)                             \
  X(DevilsEyeClickGoldenCookiesNum, 1)    \
  X(DevilsEyeClickMimicNum, 2)            \
  X(NewsClickNewsNum, 3)                  \
  X(ClickNum, 4)                          \
  X(GlitterVeilOpenNum, 5)                \
  X(End, 6)
ENGINE_ENUM(StatisticType, STATISTIC_TYPES)
