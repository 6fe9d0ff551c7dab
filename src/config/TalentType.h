#pragma once
#include "platform/base/EnumNames.h"

// The kind of a hero's talent: none, mine output, experience per second, challenge attack.
#define TALENT_TYPES(X) \
  X(Empty, 0)           \
  X(Gold, 1)            \
  X(Exp, 2)             \
  X(Att, 3)
ENGINE_ENUM(TalentType, TALENT_TYPES)
