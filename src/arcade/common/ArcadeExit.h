#pragma once
// The way out of every arcade scene: its exit control reports the game's score to the
// main game once and loads "Main", whose offline-earnings page then pays the time
// spent here. A scene running without the main game stays where it is.

class UserControl;

namespace arcade {

// UserControl::SetFifteenPuzlzeScore and the other games' setters.
using ScoreSetter = void (UserControl::*)(int);

// False (nothing happens) without the player state; otherwise the setter with the
// score, then the load of "Main" (at the end of the frame), and true.
bool ReportScoreAndLeave(ScoreSetter setter, int score);

}  // namespace arcade
