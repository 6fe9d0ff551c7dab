#pragma once
// The headless run of "Main", from "StartGame": the start-up road is not part of
// the game yet, so the run makes the player state, gives it a save itself (a new
// game stamped with the server's time, or a save document read from a file), loads
// "Main" and lets it play for a number of game seconds. A scripted player collects
// the offline earnings, releases each tide once the rage meter is full and breaks
// every mimic that stands on the field. At the end it reports gold, player level,
// kills and the tides that came.

#include <ostream>
#include <string>

// saveFile empty: a new game. With buy, the panels' shopping hand plays along
// (PanelBuyer.h). False, with the reason, when the save cannot be read.
bool RunMain(int gameSeconds, const std::string& saveFile, bool buy, std::ostream& out, std::string& error);
