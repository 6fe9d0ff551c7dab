#pragma once
// The word for each mine's output as the buff texts use it: Simplified and
// Traditional Chinese, the English plural ("Coals are ...") and singular
// ("Coal productivity ..."). Mine 1001's word is its miners.

#include <string_view>

struct MineWord {
  std::string_view zhHans;
  std::string_view zhHant;
  std::string_view plural;
  std::string_view singular;
};

// The word of mine 1001 to 1020; any other id throws.
const MineWord& MineWordOf(int mine);
