#pragma once
// A row of the buff book: the catalogue row at position dataIndex with its icon,
// name and description; the icon is dimmed unless the buff is bought.

#include "ui/BookRow.h"

class BuffItem : public BookRow {
 public:
  void updateItem() override;

 protected:
  int ItemCount() const override;
};
