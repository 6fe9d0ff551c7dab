#pragma once
// How the rows that tie mines together name a mine. The words come from the
// mine's own group of mine-level rows: its kill row's name without "strength"
// ("黑曜岩力量`黑曜岩力量`Obsidian strength" gives 黑曜岩, 黑曜岩, Obsidian) and the
// subject of its tier rows' description ("Obsidians are twice as efficient.").

#include <string>

#include "buffs/BuffNumberText.h"

struct BuffMineWords {
  std::string simplified;
  std::string traditional;
  std::string english;
  // The English plural the descriptions use ("Obsidians", "Miners").
  std::string plural;
};

// The words of mine 1001 to 1020; any other id is a content error and throws.
const BuffMineWords& MineWordsOf(int mine);

// The base level price of mine 1002 to 1020 as a number text (a tenth of its
// tier-1 row's price); any other id throws.
buffs::NumberText MineBasePrice(int mine);
