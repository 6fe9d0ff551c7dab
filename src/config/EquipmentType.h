#pragma once
#include "platform/base/EnumNames.h"

// The six equipment slots, one worn item each.
#define EQUIPMENT_TYPES(X) \
  X(Empty, 0)              \
  X(Weapons, 1)            \
  X(Shield, 2)             \
  X(Helmet, 3)             \
  X(Armor, 4)              \
  X(Belt, 5)               \
  X(Boots, 6)              \
  X(End, 7)
ENGINE_ENUM(EquipmentType, EQUIPMENT_TYPES)
