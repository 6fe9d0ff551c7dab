/*
 * Keeps a row's index and its next redraw time, leaving the drawing and the item count to derived
 * rows.
 */
#include "ui/ListRow.h"

#include "ui/PlayerStateReads.h"

void ListRow::onUpdateItem(int index) {
  if (index < 0 || index >= ItemCount()) return;
  dataIndex = index;
  updateItem();
}

void ListRow::Update() {
  if (!IsBound() || !RefreshesBySecond()) return;
  const int now = views::CurrentGameSecond();
  if (now < UpdataTimer) return;
  UpdataTimer = static_cast<float>(now + 1);
  updateItem();
}
