#pragma once
// A row of the buff book: the catalogue row at position dataIndex with its icon,
// name and description; the icon is dimmed unless the buff is bought. Book rows
// have no buttons and redraw only when bound or enabled.

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "ui/ListRow.h"

class BuffItem : public ListRow {
 public:
  void OnEnable() override;
  void updateItem() override;

  // Set by the row template.
  engine::Handle<engine::GameObject> Icon;
  engine::Handle<engine::GameObject> Name;
  engine::Handle<engine::GameObject> Desc;

 protected:
  int ItemCount() const override;
  bool RefreshesBySecond() const override { return false; }
};
