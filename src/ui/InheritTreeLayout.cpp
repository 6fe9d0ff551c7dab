#include "ui/InheritTreeLayout.h"

#include <algorithm>
#include <map>

namespace views {

namespace {

// The row of each node: 0 for a node that needs none (or none the table has), else
// one below the deepest node it needs. A need that loops back is not followed.
class Depths {
 public:
  explicit Depths(const InheritsConfig& book) : book_(book) {}

  int Of(int id) {
    if (auto known = depth_.find(id); known != depth_.end()) return known->second;
    const InheritInfo* row = book_.GetInheritInfosByID(id);
    if (!row) return -1;
    depth_[id] = 0;  // while its needs are walked, a loop back to it reads 0
    int depth = 0;
    for (int need : row->NeedID)
      if (int above = need != id ? Of(need) : -1; above >= 0) depth = std::max(depth, above + 1);
    return depth_[id] = depth;
  }

 private:
  const InheritsConfig& book_;
  std::map<int, int> depth_;
};

}  // namespace

TreeLayout LayOutInheritTree(const InheritsConfig& book, float columnStep, float rowStep) {
  Depths depths(book);
  std::map<int, std::vector<int>> rows;  // depth to its nodes in table order
  for (const auto& [id, row] : book.GetInheritInfos()) rows[depths.Of(id)].push_back(id);

  TreeLayout layout;
  std::map<int, float> x;
  for (auto& [depth, ids] : rows) {
    // The mean place of what a node needs, among the rows above.
    auto key = [&](int id) {
      float sum = 0;
      int count = 0;
      for (int need : book.GetInheritInfosByID(id)->NeedID)
        if (auto at = x.find(need); at != x.end()) {
          sum += at->second;
          ++count;
        }
      return count ? sum / static_cast<float>(count) : 0.0f;
    };
    std::vector<std::pair<float, int>> order;
    for (int id : ids) order.emplace_back(key(id), id);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const float first = -static_cast<float>(order.size() - 1) / 2;
    for (std::size_t i = 0; i < order.size(); ++i) x[order[i].second] = (first + static_cast<float>(i)) * columnStep;
    layout.rows = std::max(layout.rows, depth + 1);
    layout.widestRow = std::max(layout.widestRow, static_cast<int>(order.size()));
  }
  for (const auto& [id, row] : book.GetInheritInfos())
    layout.slots.push_back({id, x[id], -static_cast<float>(depths.Of(id)) * rowStep});
  return layout;
}

}  // namespace views
