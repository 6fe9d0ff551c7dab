/*
 * Lists the qualities once for the macro that declares the enum; Empty and End bracket the six
 * real ones, White to Red.
 */
#pragma once
#include "platform/base/EnumNames.h"

// The qualities of an equipment item, lowest first.
#define EQUIPMENT_QUALITY_TYPES(X) \
  X(Empty, 0)                      \
  X(White, 1)                      \
  X(Green, 2)                      \
  X(Blue, 3)                       \
  X(Purple, 4)                     \
  X(Gold, 5)                       \
  X(Red, 6)                        \
  X(End, 7)
ENGINE_ENUM(EquipmentQualityType, EQUIPMENT_QUALITY_TYPES)
