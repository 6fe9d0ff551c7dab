#pragma once
// Plays the first screens without a window, as a player would, from the scene being
// loaded (the start scene): it accepts the first-launch notice and taps the sign-in
// button when they wait for a tap, and prints each scene as it loads. The run ends
// where the start-up road lands, at the load of "Main" (which the caller plays on,
// MainRun.h) or of "NoviceGuide" (it says so), or on the letter of "StartGame" when
// the save cannot be had.

#include <ostream>

namespace app {

// 0 when "Main" or "NoviceGuide" loaded (or the game asked to quit) within the
// time given, otherwise 1 with the reason on the error stream.
int PlayStartUpRoad(std::ostream& out, double realSeconds);

}  // namespace app
