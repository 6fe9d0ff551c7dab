#pragma once
// The states of a Tessmove run (apart from the main game's GameState). The game enters
// only Prepare, Playing and GameOver; its pause is the controller's gamePause flag.

namespace Tessmove {

enum class GameState : int { Prepare = 0, Playing = 1, Paused = 2, PreGameOver = 3, GameOver = 4 };

}  // namespace Tessmove
