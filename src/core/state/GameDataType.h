#pragma once
#include "platform/base/EnumNames.h"

// Keys of the save's small-game values: the research step, the golden-coin
// popups' timer, banked auto-battle seconds, the open season, the carnival's
// charge and the rage meter with its tide count. Empty, End, GameResearchTimer,
// GameDevilsEyeXunLuTimer and GameAutoBattleIsStart are kept at 0.
#define GAME_DATA_TYPES(X)        \
  X(Empty, 0)                     \
  X(GameResearchIDX, 1)           \
  X(GameResearchTimer, 2)         \
  X(GameDevilsEyeTimer, 3)        \
  X(GameDevilsEyeXunLuTimer, 4)   \
  X(GameAutoBattleIsStart, 5)     \
  X(GameAutoBattleSecondTime, 6)  \
  X(GameSeason, 7)                \
  X(MinGameCarnivalTimer, 8)      \
  X(MinGameAngerValue, 9)         \
  X(MinGameAngerNum, 10)          \
  X(End, 11)
ENGINE_ENUM(GameDataType, GAME_DATA_TYPES)
