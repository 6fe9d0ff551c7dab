#pragma once
// The headless run of "Main", where the start-up road landed: for a number of game
// seconds a scripted player collects the offline earnings, releases each tide once
// the rage meter is full and breaks every mimic that stands on the field. At the
// end it reports gold, player level, kills and the tides that came, and closes the
// game as the player does: the save is uploaded and the run ends once the server
// stored it.

#include <ostream>
#include <string>

// Reads the save document saveFile and hands it to the start-up road, which loads it
// in place of the downloaded save (UserControl::SaveInPlaceOfDownload). False, with
// the reason, when it cannot be read as a save.
bool UseSaveFile(const std::string& saveFile, std::string& error);

// Plays "Main" from the save the road loaded; saveFile (empty: none) names it in the
// report. With buy, the panels' shopping hand plays along (PanelBuyer.h). False,
// with the reason, when the road left no save to play or the server did not store
// the save at the end.
bool RunMain(int gameSeconds, const std::string& saveFile, bool buy, std::ostream& out, std::string& error);
