/*
 * Turns an event on the field into season rolls. Each public Roll function hands a list of season
 * ids to RollSeasons, which finds the games through the player state and passes the ids one by one
 * to RollSeason. For a kill the list comes from KillSeasons, which reads the species table and
 * touches no game state. Without a player state or its games nothing is rolled.
 */
#include "core/world/SeasonRolls.h"

#include <array>

#include "core/state/UserControl.h"
#include "smallgames/core/SmallGameManager.h"

namespace {

constexpr int kSlime = 2001;
constexpr int kChildrenDay = 10007;
constexpr int kWorldHealthDay = 10009;
constexpr int kHalloween = 9006;
constexpr int kEaster = 9004;
constexpr int kElectronicFestival = 10012;

// Per species: the seasons every kill rolls, then those of forms 1, 2 and 3 (0: none).
struct SpeciesRolls {
  int id;
  std::vector<int> always;
  std::array<int, 3> forms;
};
// A species not listed here still rolls Children's Day, unless it is the slime.
const SpeciesRolls kSpeciesRolls[] = {
    {2002, {10021, 10024}, {10033, 10034, 10035}},
    {2003, {10025, 10026}, {10036, 10037, 0}},
    {2004, {10027, 10028}, {10038, 10039, 0}},
    {2005, {10029, 10030}, {10040, 0, 0}},
    {2009, {10032}, {0, 0, 0}},
};

// One season's roll or drop, by the season's id.
bool RollSeason(SmallGameManager& games, int season) {
  switch (season) {
    case kChildrenDay: return games.ChildrenDay->CheckBuff();
    case kWorldHealthDay: return games.WorldHealthDay->CheckBuff();
    case kHalloween: return games.Halloween->CheckBuff();
    case kEaster: return games.Easter->CheckBuff();
    case 10018: return games.Festival10018->CheckBuff();
    case 10021: return games.Festival10021->CheckBuff();
    case 10023: return games.Festival10023->CheckBuff();
    case 10024: return games.Festival10024->CheckBuff();
    case 10025: return games.Festival10025->CheckBuff();
    case 10026: return games.Festival10026->CheckBuff();
    case 10027: return games.Festival10027->CheckBuff();
    case 10028: return games.Festival10028->CheckBuff();
    case 10029: return games.Festival10029->CheckBuff();
    case 10030: return games.Festival10030->CheckBuff();
    case 10032: return games.Festival10032->CheckBuff();
    case 10033: return games.Festival10033->CheckBuff();
    case 10034: return games.Festival10034->CheckBuff();
    case 10035: return games.Festival10035->CheckBuff();
    case 10036: return games.Festival10036->CheckBuff();
    case 10037: return games.Festival10037->CheckBuff();
    case 10038: return games.Festival10038->CheckBuff();
    case 10039: return games.Festival10039->CheckBuff();
    case 10040: return games.Festival10040->CheckBuff();
    default: return false;
  }
}

void RollSeasons(const std::vector<int>& seasons) {
  UserControl* user = UserControl::Instance;
  SmallGameManager* games = user ? user->m_SmallGameManager.get() : nullptr;
  if (!games) return;
  // The results of the rolls are dropped, so one season's outcome does not hold back the next.
  for (int season : seasons) RollSeason(*games, season);
}

}  // namespace

// Id 2002 with idx 2 gives 10007, 10021, 10024 and 10034, in that order. Id 2005 with idx 2 gives
// 10007, 10029 and 10030, as its second form is 0.
std::vector<int> KillSeasons(int id, int idx) {
  if (id == kSlime) return {};
  std::vector<int> seasons{kChildrenDay};
  for (const SpeciesRolls& row : kSpeciesRolls) {
    if (row.id != id) continue;
    seasons.insert(seasons.end(), row.always.begin(), row.always.end());
    // The forms array starts at 0 while idx starts at 1. An idx outside 1 to 3 adds no form season
    // and keeps the species' own.
    if (idx >= 1 && idx <= 3)
      if (const int form = row.forms[static_cast<std::size_t>(idx - 1)]; form != 0) seasons.push_back(form);
  }
  return seasons;
}

void RollKillSeasons(int id, int idx) { RollSeasons(KillSeasons(id, idx)); }

void RollMimicTideSeasons() { RollSeasons({kWorldHealthDay, 10018}); }

void RollMimicBreakSeasons() { RollSeasons({kHalloween, kEaster, 10023}); }

void RollGoldenKeySeasons() { RollSeasons({kElectronicFestival, 10020}); }
