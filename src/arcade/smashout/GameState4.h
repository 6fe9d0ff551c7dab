#pragma once
#include "platform/base/EnumNames.h"

// SmashOut's state, held by UIManager4: the menu waiting for a press, play with the
// smashers up, a row being built, the smashers rising or dropping, the game over.
#define GAME_STATES4(X) \
  X(MENU, 0)            \
  X(PLAYING, 1)         \
  X(CREATINGSCENE, 2)   \
  X(MOVINGSMASHERS, 3)  \
  X(GAMEOVER, 4)
ENGINE_ENUM(GameState4, GAME_STATES4)
