#pragma once
// Where the ascension tree's slots stand: each node one row below the deepest node
// it needs (the root on the top row), the rows centred, and within a row the nodes
// ordered by the mean place of what they need, so that a branch stays under the
// nodes it grows from (ties keep table order).

#include <vector>

#include "config/InheritsConfig.h"

namespace views {

struct TreeSlot {
  int id = 0;
  // The slot's centre from the tree's top centre: x to the right, y downwards negative.
  float x = 0, y = 0;
};

struct TreeLayout {
  std::vector<TreeSlot> slots;  // in table order
  int rows = 0;
  int widestRow = 0;
};

TreeLayout LayOutInheritTree(const InheritsConfig& book, float columnStep, float rowStep);

}  // namespace views
