#pragma once
// A recycling scroll list: a vertical list of many items shown through a few row
// objects. It sits beside a ScrollRect, whose content (a child of its viewport) it
// lays out: the owner sets the item count, the list sizes the content to hold that
// many rows, top to bottom, and keeps as many row objects, copies of its row template
// under the content, as the viewport can show at once plus one (made as they are
// needed, never more). The row object of item i is the (i mod pool)-th one, so a
// scroll of one row rebinds one row object.
//
// Whenever a row object shows an item, every IRecyclingListRow on it hears
// onUpdateItem with the item's 0-based position: for every row on screen when the
// count is set or the list is enabled, and for a row that shows another item after a
// scroll. A row object whose position has no item is deactivated. Scrolling is the
// ScrollRect's (injected drags or its normalized position); the list follows it at
// once and also checks in every late update. While the list is not enabled it only
// keeps the count and lays out when it is enabled again.
//
// A row object is named after its template and the item it shows ("Item 12"), so
// the row of an item on screen is found by path.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace engine::ui {

class IRecyclingListRow {
 public:
  virtual ~IRecyclingListRow() = default;
  virtual void onUpdateItem(int index) = 0;
};

class RecyclingScrollList : public Component {
 public:
  float spacing = 0;
  float paddingTop = 0;
  float paddingBottom = 0;

  void SetRowTemplate(ObjectBuilder rowTemplate) { rowTemplate_ = std::move(rowTemplate); }
  // Sets the count (negative counts as 0), lays out and rebinds the rows on screen.
  void SetItemCount(int count);
  int itemCount() const { return count_; }
  // The row objects made so far, shown or hidden.
  std::vector<GameObject*> rowObjects() const;

  void OnEnable() override;
  void OnDisable() override { live_ = false; }
  void LateUpdate() override { Refresh(); }

 private:
  struct Row {
    Handle<GameObject> object;
    int index = -1;  // the item it shows, -1 while hidden
  };
  // Lays out again when the scroll position or the viewport changed.
  void Refresh();
  void Layout(bool rebindAll);
  void LayoutOnce(bool rebindAll);
  bool MakeRow(GameObject& content);

  ObjectBuilder rowTemplate_;
  std::string rowName_;  // the template object's name
  int count_ = 0;
  bool live_ = false;
  bool listening_ = false;
  bool laying_ = false, again_ = false, againRebind_ = false;
  float rowHeight_ = 0;
  float lastOffset_ = -1, lastViewHeight_ = -1;
  std::vector<Row> rows_;
};

}  // namespace engine::ui
