// Table positions 954 to 1551: the season lists and the festival inherit chains
// in ascending id order of their blocks. The seasons up to 70219 come first,
// then chains and seasons follow each other as their ids do, and 71026 is last.
#include <algorithm>
#include <vector>

#include "buffs/FestivalBlocks.h"

void BuffsConfig::InitFestivalBuffs(std::size_t part, std::size_t parts) {
  std::vector<BuffBlock> blocks = FestivalSeasonBlocks();
  std::vector<BuffBlock> chains = FestivalChainBlocks();
  blocks.insert(blocks.end(), std::make_move_iterator(chains.begin()), std::make_move_iterator(chains.end()));
  std::sort(blocks.begin(), blocks.end(), [](const BuffBlock& a, const BuffBlock& b) { return a.firstId < b.firstId; });
  // Blocks are runs of ids, so sorting them by their first id sorts the rows.
  for (std::size_t i = blocks.size() * part / parts; i < blocks.size() * (part + 1) / parts; ++i)
    blocks[i].build(*this);
}
