#pragma once
// The seasons whose bought buffs an ascension can keep: each season's buff list,
// as the season small games build it, and the inherit node that keeps the list
// bought. The rows stand in the order the keep rule tests them; the first list
// that holds a buff decides. The lists of the once-per-round seasons, which drop
// at most one buff per ascension, carry drop markers in the save (BuffNum).

#include <array>
#include <span>
#include <string_view>

struct FestivalKeepRow {
  // The season's member in the small-game manager, and its small-game id.
  std::string_view Season;
  int SeasonID = 0;
  // The list, both ends included.
  int FirstBuff = 0;
  int LastBuff = 0;
  // Bought, it keeps the list's bought buffs through an ascension.
  int KeepNode = 0;
  // Buffs of the list that are never kept, whatever the node's state (0: none).
  std::array<int, 2> NeverKept{};
  // The list drops at most one buff per ascension.
  bool OncePerRound = false;

  bool Holds(int buffID) const { return buffID >= FirstBuff && buffID <= LastBuff; }
  bool IsNeverKept(int buffID) const { return buffID != 0 && (buffID == NeverKept[0] || buffID == NeverKept[1]); }
};

// Season 10019 also loses its collected experience when its node is not bought.
inline constexpr int kFestival10019 = 10019;

// The rows, in test order.
std::span<const FestivalKeepRow> FestivalKeepRows();
// The first row whose list holds the buff, or null.
const FestivalKeepRow* FindFestivalKeepRow(int buffID);
