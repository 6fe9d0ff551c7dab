#pragma once
#include "platform/base/EnumNames.h"

// Which scene controller runs the fighting in the current scene.
#define BATTLE_TYPES(X)          \
  X(Empty, 0)                    \
  X(GameControlBattle, 1)        \
  X(NoviceGameControlBattle, 2)  \
  X(DungeonGameControlBattle, 3) \
  X(FieldGameControlBattle, 4)   \
  X(TownGameControlBattle, 5)    \
  X(Battle3D, 6)
ENGINE_ENUM(BattleTypes, BATTLE_TYPES)
