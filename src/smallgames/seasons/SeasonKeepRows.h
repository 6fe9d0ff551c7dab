#pragma once
// The seasons' part of the ascension's keep rule: each season's list that an
// ascension can keep (the second list of the two-list seasons), with its keep node,
// in the order the rule tests them.

#include <vector>

#include "core/state/FestivalKeepRules.h"

class SmallGameManager;

namespace seasons {

std::vector<FestivalKeepRow> KeepRows(const SmallGameManager& games);

}  // namespace seasons
