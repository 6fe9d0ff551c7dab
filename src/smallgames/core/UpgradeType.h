#pragma once
#include "platform/base/EnumNames.h"

// The kind of an upgrade a festival or feature sells: a buff, an inherit node or
// an achievement.
#define UPGRADE_TYPES(X) \
  X(Buff, 0)             \
  X(Inherit, 1)          \
  X(Achievement, 2)
ENGINE_ENUM(UpgradeType, UPGRADE_TYPES)
