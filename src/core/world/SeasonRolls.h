#pragma once
// The festival seasons that roll their drops on the field: for a kill, for a
// mimic of a tide, and for a broken mimic chest; and those an opened golden-key
// chest rolls. Seasons are named by their
// small-game id.

#include <vector>

// The seasons a kill of the form rolls, in order: none for the slime (2001),
// otherwise Children's Day, then the species' own, then its form's.
std::vector<int> KillSeasons(int id, int idx);
void RollKillSeasons(int id, int idx);
// A mimic tide clone: World Health Day, then season 10018.
void RollMimicTideSeasons();
// A broken mimic chest: Halloween, Easter, then season 10023.
void RollMimicBreakSeasons();
// An opened golden-key chest: the electronic festival, then season 10020.
void RollGoldenKeySeasons();
