#pragma once
#include "platform/base/EnumNames.h"

// The state of the game, saved as IsGameState and changed only through
// UserControl::SetGameState. Income, the timed small games, the unlock passes
// and the autosave run only in StartGame.
#define GAME_STATES(X)     \
  X(Empty, 0)              \
  X(NoviceStartGame, 1)    \
  X(StartGame, 2)          \
  X(StopGame, 3)           \
  X(ReStartGame, 4)        \
  X(DelReStartGame, 5)     \
  X(InTessmove, 6)         \
  X(InTwinBalls, 7)        \
  X(InFifteenPuzlze, 8)    \
  X(InSmashOut, 9)         \
  X(End, 10)
ENGINE_ENUM(GameState, GAME_STATES)
