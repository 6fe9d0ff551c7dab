#pragma once
// A row of the achievement book: the achievement at position dataIndex in table
// order with its icon, name and description; the icon is dimmed unless the
// achievement is claimed.

#include "ui/BookRow.h"

class AchItem : public BookRow {
 public:
  void updateItem() override;

 protected:
  int ItemCount() const override;
};
