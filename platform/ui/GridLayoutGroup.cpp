/*
 * Rebuild gets a column count from ColumnCount, aligns the block of cells through BlockStart and
 * places each child by its index.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// Rounds up for positive b: 7 children in 3 rows give (7 + 2) / 3 = 3 columns.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

int GridLayoutGroup::ColumnCount(int childCount) const {
  int fixed = std::max(1, constraintCount);
  switch (constraint) {
    case GridConstraint::FixedColumnCount: return fixed;
    case GridConstraint::FixedRowCount: return std::max(1, CeilDiv(childCount, fixed));
    case GridConstraint::Flexible: break;
  }
  float width = InnerSize().x;
  // n columns have n - 1 gaps, so one gap is added to the width: 320 with cells of 100 and gaps of
  // 10 gives 330.001 / 110, 3 columns. The 0.001 keeps rounding from losing a column that fits
  // exactly.
  return std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
}

void GridLayoutGroup::Rebuild() {
  const std::vector<RectTransform*>& children = LayoutChildren();
  if (children.empty()) return;
  int count = static_cast<int>(children.size());
  int columns = ColumnCount(count);
  int rows = CeilDiv(count, columns);
  auto extent = [](int cells, float cell, float gap) { return static_cast<float>(cells) * (cell + gap) - gap; };
  Vector2 start = BlockStart({extent(std::min(columns, count), cellSize.x, spacing.x), extent(rows, cellSize.y, spacing.y)});
  for (int i = 0; i < count; ++i) {
    auto column = static_cast<float>(i % columns), row = static_cast<float>(i / columns);
    Place(*children[static_cast<std::size_t>(i)], start.x + column * (cellSize.x + spacing.x),
          start.y + row * (cellSize.y + spacing.y), cellSize);
  }
}

}  // namespace engine::ui
