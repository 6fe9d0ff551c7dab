#pragma once
// The festival era of the buff table is built block by block: each season list
// and each inherit chain is a run of consecutive ids built by one call, and the
// era stands in the table in ascending id order of its blocks.

#include <functional>
#include <vector>

#include "buffs/BuffsConfig.h"

struct BuffBlock {
  int firstId;
  std::function<void(BuffsConfig&)> build;
};

// The season lists from 70001 on.
std::vector<BuffBlock> FestivalSeasonBlocks();
// The 47 festival inherit chains, in their table order.
std::vector<BuffBlock> FestivalChainBlocks();
