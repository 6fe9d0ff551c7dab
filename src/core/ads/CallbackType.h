#pragma once
#include "platform/base/EnumNames.h"

// The answer of a dialog or a rewarded ad: none, confirmed, cancelled.
#define CALLBACK_TYPES(X) \
  X(Empty, 0)             \
  X(Confirm, 1)           \
  X(Cancel, 2)
ENGINE_ENUM(CallbackType, CALLBACK_TYPES)
