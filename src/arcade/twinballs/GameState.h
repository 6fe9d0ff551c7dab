#pragma once
// The states of a TwinBalls run (apart from the main game's GameState). The flow enters
// only Prepare, Playing and GameOver.

namespace Gyrolet {

enum class GameState : int { Prepare = 0, Playing = 1, Paused = 2, PreGameOver = 3, GameOver = 4 };

}  // namespace Gyrolet
