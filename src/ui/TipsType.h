#pragma once
#include "platform/base/EnumNames.h"

// The dialog templates of the tips layer; each is the layer's direct child named
// after its member. Information and Information2 are the toast templates.
#define TIPS_TYPES(X)        \
  X(WindowBg, 0)             \
  X(ButtonBG, 1)             \
  X(SeeDesc, 2)              \
  X(Confirm, 3)              \
  X(Confirm1, 4)             \
  X(Confirm2, 5)             \
  X(Information, 6)          \
  X(Information2, 7)         \
  X(ConfirmAD, 8)            \
  X(ConfirmInformation, 9)   \
  X(BuildingQuality, 10)     \
  X(DevilsEye, 11)           \
  X(EquipmentsInfo, 12)      \
  X(ADInfomation, 13)        \
  X(RewardInfo, 14)          \
  X(LevelCompleted, 15)      \
  X(LevelFailed, 16)         \
  X(Letter, 17)
ENGINE_ENUM(TipsType, TIPS_TYPES)
