#pragma once
#include "platform/base/EnumNames.h"

// The state of a charged feature: its condition is not met, it is ready to be
// opened, or it is running.
#define ACTIVITY_STATUSES(X) \
  X(NotSatisfied, 0)         \
  X(Satisfy, 1)              \
  X(Open, 2)
ENGINE_ENUM(ActivityStatus, ACTIVITY_STATUSES)
