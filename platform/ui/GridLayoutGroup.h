#pragma once
// A grid: children in cells of cellSize, row by row from the upper-left corner, in
// sibling order. The constraint fixes the number of columns or rows; a flexible grid
// fits as many columns as the width holds (at least one).

#include "platform/ui/LayoutGroup.h"

namespace engine::ui {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
 public:
  Vector2 cellSize{100, 100};
  Vector2 spacing;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  void Rebuild() override;

 private:
  int ColumnCount(int childCount) const;
};

}  // namespace engine::ui
