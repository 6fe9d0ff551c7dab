#pragma once
#include "platform/base/EnumNames.h"

// The info panels of the information view.
#define INFOMATION_TYPES(X) \
  X(ItemNameInfo, 0)        \
  X(WoodLogInfo, 1)         \
  X(MagicCoinInfo, 2)       \
  X(AutoBattleInfo, 3)      \
  X(CarnivalInfo, 4)        \
  X(EquipmentsInfo, 5)      \
  X(AngerInfo, 6)
ENGINE_ENUM(InfomationType, INFOMATION_TYPES)
