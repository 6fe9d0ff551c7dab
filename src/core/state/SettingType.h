/*
 * Declares, from one list of names and fixed numbers, the enumeration that keys
 * SavedData::Settings; UserControl::GetSettingsByType answers -1 for a key which that map lacks.
 */
#pragma once
#include "platform/base/EnumNames.h"

// Keys of the player's settings map in the save.
#define SETTING_TYPES(X)    \
  X(Empty, 0)               \
  X(NumericalUnits, 1)      \
  X(Language, 2)            \
  X(FullscreenMode, 3)      \
  X(BGMusic, 4)             \
  X(ClickMusic, 5)          \
  X(VolumeMusic, 6)         \
  X(GameBGIdx, 7)           \
  X(GameMusicIdx, 8)        \
  X(GameGoldMusicIdx, 9)    \
  X(GameOrnamentState1, 10) \
  X(GameOrnamentState2, 11) \
  X(GameOrnamentState3, 12) \
  X(GameOrnamentState4, 13) \
  X(End, 14)
ENGINE_ENUM(SettingType, SETTING_TYPES)
