#pragma once
#include "platform/base/EnumNames.h"

// The children of the sound and feedback hub; each child is named after its member.
#define FEEL_MANAGER_TYPES(X) \
  X(BackgroundMusicLoop, 0)   \
  X(ClickAudioSource0, 1)     \
  X(ClickAudioSource1, 2)     \
  X(ClickAudioSource2, 3)     \
  X(ClickAudioSource3, 4)     \
  X(ClickAudioSource4, 5)     \
  X(ClickAudioSource5, 6)     \
  X(LoadingMain, 7)
ENGINE_ENUM(FeelManagerType, FEEL_MANAGER_TYPES)
