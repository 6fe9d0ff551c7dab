#pragma once
#include "platform/base/EnumNames.h"

// The list a store item belongs to: the bottle store's, or another feature's.
#define STORE_TYPES(X) \
  X(Store1, 0)         \
  X(OtherFun, 1)
ENGINE_ENUM(StoreType, STORE_TYPES)
