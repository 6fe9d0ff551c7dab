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
const SpeciesRolls kSpeciesRolls[] = {
    {2002, {10021, 10024}, {10033, 10034, 10035}},
    {2003, {10025, 10026}, {10036, 10037, 0}},
    {2004, {10027, 10028}, {10038, 10039, 0}},
    {2005, {10029, 10030}, {10040, 0, 0}},
    {2009, {10032}, {0, 0, 0}},
};

// One season's drop roll. The festival seasons are not part of the game yet, so
// no season answers and nothing drops.
bool RollSeason(SmallGameManager& /*games*/, int /*season*/) { return false; }

void RollSeasons(const std::vector<int>& seasons) {
  UserControl* user = UserControl::Instance;
  SmallGameManager* games = user ? user->m_SmallGameManager.get() : nullptr;
  if (!games) return;
  for (int season : seasons) RollSeason(*games, season);
}

}  // namespace

std::vector<int> KillSeasons(int id, int idx) {
  if (id == kSlime) return {};
  std::vector<int> seasons{kChildrenDay};
  for (const SpeciesRolls& row : kSpeciesRolls) {
    if (row.id != id) continue;
    seasons.insert(seasons.end(), row.always.begin(), row.always.end());
    if (idx >= 1 && idx <= 3)
      if (const int form = row.forms[static_cast<std::size_t>(idx - 1)]; form != 0) seasons.push_back(form);
  }
  return seasons;
}

void RollKillSeasons(int id, int idx) { RollSeasons(KillSeasons(id, idx)); }

void RollMimicTideSeasons() { RollSeasons({kWorldHealthDay, 10018}); }

void RollMimicBreakSeasons() { RollSeasons({kHalloween, kEaster, 10023}); }

void RollGoldenKeySeasons() { RollSeasons({kElectronicFestival, 10020}); }
