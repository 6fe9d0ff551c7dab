#pragma once
#include "platform/base/EnumNames.h"

// Which limits a walker moves by: walking or running.
#define MOVEMENT_TYPES(X) \
  X(Walk, 0)              \
  X(Run, 1)
ENGINE_ENUM(MovementType, MOVEMENT_TYPES)
