#pragma once
#include "platform/base/EnumNames.h"

// The views of the full-screen layer; WindowBg is the layer's backdrop.
#define FULL_VIEW_TYPES(X)     \
  X(Empty, 0)                  \
  X(WindowBg, 1)               \
  X(InheritsView, 2)           \
  X(EquipmentView, 3)          \
  X(ShowAchieviementsView, 4)  \
  X(ShowBuffsView, 5)          \
  X(ShowMonstersView, 6)       \
  X(MonstersUnlockView, 7)     \
  X(CreateView, 8)             \
  X(NoviceGuideEndView, 9)     \
  X(End, 10)
ENGINE_ENUM(FullViewType, FULL_VIEW_TYPES)
