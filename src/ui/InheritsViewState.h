#pragma once
#include "platform/base/EnumNames.h"

// Where the ascension tree panel stands: hidden, browsing (nothing can be bought),
// the magic book started (nodes can be bought), the ascension confirmed.
#define INHERITS_VIEW_STATES(X) \
  X(Empty, 0)                   \
  X(Select, 1)                  \
  X(FormalStart, 2)             \
  X(FormalEnd, 3)
ENGINE_ENUM(InheritsViewState, INHERITS_VIEW_STATES)
