#pragma once
// What the forty season classes do alike, written once: which season is open, the
// opening and the end of a season, the buff lists, and the rule kinds that act on
// a list (a roll that unlocks, a once-per-ascension drop that buys, the thresholds,
// the level-up chain). Each season class calls these from its own operations with
// its own constants.

#include <span>

#include "platform/base/OrderedMap.h"
#include "smallgames/core/UpgradeType.h"

class SmallGame;
struct Festival;

namespace seasons {

// A season's buff list: buff id to UpgradeType::Buff, in the order the rules walk it.
using UpgradeList = engine::OrderedMap<int, UpgradeType>;

// The first and last buff id of a list, both included.
struct BuffRange {
  int first = 0;
  int last = 0;
};

UpgradeList BuffList(BuffRange range);

// The registry row of the season open now (GameChristmas.GetFestivalByID), null
// when none is open or the run's small games are not made yet.
const Festival* OpenFestival();
bool IsSeasonOpen(int gameID);

// The gold an opening costs: factor minutes of the mines' production, plus 1 (10
// for the event seasons, whose factor is 10).
double OpeningPrice(const SmallGame& season, int factor);
// Pays price and, when that succeeds, makes gameID the open season; production
// is recalculated either way.
void OpenSeason(int gameID, double price);
// No season is open any more; production is recalculated.
void CloseSeason();

// Adds the "never dropped" marker -1 for every buff of a once-per-ascension list
// that has no marker yet.
void PresetDropMarkers(const UpgradeList& list);

// True for r < chance with r drawn from 0 to range - 1.
bool RollChance(int chance, int range = 100);
// A roll: with the chance, one locked buff of the list, picked at random, is
// unlocked (no event). True when one was unlocked.
bool RollBuff(const UpgradeList& list, int chance, int range = 100);
// A once-per-ascension drop: unless a buff of the list dropped in this ascension,
// with the chance one locked buff is picked, marked with the ascension count and
// bought at once ("BuffsStateBuy" after a purchase). True when one was picked.
bool DropBuff(const UpgradeList& list, int chance);

// The level-up chain: the first id of the list not bought (0 when all are), how
// many are bought, and buying the next one (false when it cannot be paid).
int FirstNotBought(const UpgradeList& list);
int CountBought(const UpgradeList& list);
bool LevelUpChain(const UpgradeList& list);

// Unlocks entry index of the list when reached and its buff is locked.
void UnlockEntry(const UpgradeList& list, int index, bool reached);
// Unlocks every locked entry i with value >= thresholds[i].
void UnlockReached(const UpgradeList& list, double value, std::span<const double> thresholds);

}  // namespace seasons
