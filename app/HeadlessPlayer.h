#pragma once
// Plays the first screens without a window, as a player would, from the scene being
// loaded (the start scene): it accepts the first-launch notice and taps the sign-in
// button when they wait for a tap, and prints each scene as it loads. Where the
// start-up road lands in the tutorial "NoviceGuide", it plays the tutorial in game
// time, tapping each of the story's buttons as it waits, until the story loads
// "Main". The run ends at the load of "Main" (which the caller plays on,
// MainRun.h), or on the letter of "StartGame" when the save cannot be had.

#include <ostream>

namespace app {

// 0 when "Main" loaded (or the game asked to quit) within the time given, the
// tutorial on the way played to its end, otherwise 1 with the reason on the error
// stream.
int PlayStartUpRoad(std::ostream& out, double realSeconds);

}  // namespace app
