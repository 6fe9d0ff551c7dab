#pragma once
// Plays the first screens without a window, as a player would, from the scene being
// loaded (the start scene): it accepts the first-launch notice and taps the sign-in
// button when they wait for a tap, and prints each scene as it loads. The run ends
// at the load of "StartGame".

#include <ostream>

namespace app {

// 0 when "StartGame" loaded (or the game asked to quit) within the time given,
// otherwise 1 with the reason on the error stream.
int PlayToStartGame(std::ostream& out, double realSeconds);

}  // namespace app
