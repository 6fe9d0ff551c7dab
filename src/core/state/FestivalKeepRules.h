#pragma once
// The lists whose bought buffs an ascension can keep: each season's buff list (the
// second list of the two-list seasons), as the season small games hold it, and the
// news tickers' lists, each with the inherit node that keeps it bought. The rows
// stand in the order the keep rule tests them; the first list that holds a buff
// decides. The lists of the once-per-round seasons, which drop at most one buff per
// ascension, carry drop markers in the save (BuffNum).

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/OrderedMap.h"
#include "smallgames/core/UpgradeType.h"

struct FestivalKeepRow {
  // The list's member in the small-game manager, and its small-game id.
  std::string_view Season;
  int SeasonID = 0;
  // The list, in its owner's order; never null.
  const engine::OrderedMap<int, UpgradeType>* List = nullptr;
  // Bought, it keeps the list's bought buffs through an ascension.
  int KeepNode = 0;
  // Buffs of the list that are never kept, whatever the node's state (0: none).
  std::array<int, 2> NeverKept{};
  // The list drops at most one buff per ascension.
  bool OncePerRound = false;

  bool Holds(int buffID) const { return List->contains(buffID); }
  bool IsNeverKept(int buffID) const { return buffID != 0 && (buffID == NeverKept[0] || buffID == NeverKept[1]); }
};

// Season 10019 also loses its collected experience when its node is not bought.
inline constexpr int kFestival10019 = 10019;

// The rows, in test order: the seasons' and the news tickers' lists of the run's
// small games; none before the start-up road made them.
std::vector<FestivalKeepRow> FestivalKeepRows();
// The first row whose list holds the buff, or none.
std::optional<FestivalKeepRow> FindFestivalKeepRow(int buffID);
