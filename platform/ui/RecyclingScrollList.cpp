/*
 * Shows a long list through a small pool of row objects. SetItemCount, OnEnable and Refresh lead
 * to Layout, which repeats LayoutOnce while rows ask for another pass. LayoutOnce sizes the
 * content, limits the scroll offset, grows the pool through MakeRow, then assigns an item to each
 * slot and tells the row's handlers. It also stores the offset and viewport height, which Refresh
 * compares to decide whether a new layout is due.
 */
#include "platform/ui/RecyclingScrollList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace engine::ui {

namespace {

void TellRow(GameObject& row, int index) {
  // Handlers are collected before the first call, since a call may change the row's components;
  // the handle skips one destroyed by an earlier call.
  std::vector<std::pair<Handle<Component>, IRecyclingListRow*>> handlers;
  for (const auto& c : row.components())
    if (auto* h = dynamic_cast<IRecyclingListRow*>(c.get())) handlers.emplace_back(Handle<Component>(c), h);
  for (auto& [alive, handler] : handlers)
    if (alive) handler->onUpdateItem(index);
}

}  // namespace

void RecyclingScrollList::SetItemCount(int count) {
  count_ = std::max(0, count);
  if (live_) Layout(true);
}

std::vector<GameObject*> RecyclingScrollList::rowObjects() const {
  std::vector<GameObject*> out;
  for (const Row& row : rows_)
    if (row.object) out.push_back(row.object.get());
  return out;
}

void RecyclingScrollList::OnEnable() {
  live_ = true;
  Layout(true);
}

void RecyclingScrollList::Refresh() {
  auto* scroll = gameObject().GetComponent<ScrollRect>();
  auto* content = scroll ? GetRectTransform(scroll->content()) : nullptr;
  auto* view = scroll ? GetRectTransform(scroll->viewport()) : nullptr;
  if (!live_ || !content || !view) return;
  if (content->anchoredPosition().y != lastOffset_ || view->rect().height != lastViewHeight_) Layout(false);
}

// A row may set the count again from its onUpdateItem; that layout runs after this one.
void RecyclingScrollList::Layout(bool rebindAll) {
  if (laying_) {
    again_ = true;
    // Requests merge: a rebind asked for once is not lost to a later request without one.
    againRebind_ = againRebind_ || rebindAll;
    return;
  }
  // A nested pass could grow or shrink rows_ while LayoutOnce holds a reference into it, so nested
  // calls only leave flags.
  laying_ = true;
  LayoutOnce(rebindAll);
  while (again_) {
    again_ = false;
    // The flags are cleared before the pass runs, so a request made during it leads to one more
    // pass.
    LayoutOnce(std::exchange(againRebind_, false));
  }
  laying_ = false;
}

bool RecyclingScrollList::MakeRow(GameObject& content) {
  if (!rowTemplate_) {
    Debug::LogError("the list '" + gameObject().name() + "' has no row template");
    return false;
  }
  GameObject* row = Instantiate(rowTemplate_, &content);
  auto* rt = GetRectTransform(row);
  if (!rt) {
    Debug::LogError("the rows of the list '" + gameObject().name() + "' are not UI objects");
    DestroyImmediate(row);
    return false;
  }
  // With anchors and pivot at the top centre, anchored y is the row's top edge measured from the
  // content's top.
  rt->SetAnchorMin({0.5f, 1});
  rt->SetAnchorMax({0.5f, 1});
  rt->SetPivot({0.5f, 1});
  // The first row of an empty pool sets the height and name used for the whole layout.
  if (rows_.empty()) {
    rowHeight_ = rt->rect().height;
    rowName_ = row->name();
  }
  rows_.push_back({row->handle(), -1});
  return true;
}

void RecyclingScrollList::LayoutOnce(bool rebindAll) {
  auto* scroll = gameObject().GetComponent<ScrollRect>();
  GameObject* contentObject = scroll ? scroll->content() : nullptr;
  auto* content = GetRectTransform(contentObject);
  auto* view = scroll ? GetRectTransform(scroll->viewport()) : nullptr;
  if (!content || !view) {
    Debug::LogError("the list '" + gameObject().name() + "' needs a scroll rect with a content rectangle");
    return;
  }
  if (!listening_) {
    listening_ = true;
    // The handle turns the listener into a no-op once the list is gone.
    scroll->onValueChanged.AddPersistentListener([self = MakeHandle(this)](Vector2) {
      if (self) self->Refresh();
    });
  }
  std::erase_if(rows_, [](const Row& r) { return !r.object; });  // rows destroyed from outside
  if (rows_.empty() && count_ > 0 && !MakeRow(*contentObject)) return;

  float viewHeight = view->rect().height;
  // At least 1, so the divisions by stride below stay defined and positive.
  float stride = std::max(rowHeight_ + spacing, 1.0f);
  // Ten rows of 50 with spacing 5 and paddings of 10 need 20 + 500 + 45 = 565.
  float height = paddingTop + paddingBottom + count_ * rowHeight_ + std::max(0, count_ - 1) * spacing;
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, height});
  // With the pivot at the top, 0 is the list's start and y grows as it scrolls down. A content of
  // 565 in a viewport of 200 allows up to 365, so a list that got shorter is pulled back to its
  // end.
  float offset = std::clamp(content->anchoredPosition().y, 0.0f, std::max(0.0f, height - viewHeight));
  content->SetAnchoredPosition({content->anchoredPosition().x, offset});
  lastOffset_ = offset;
  lastViewHeight_ = viewHeight;

  // Enough rows for a viewport full of items, however it is scrolled.
  std::size_t fit = static_cast<std::size_t>(std::ceil(viewHeight / stride)) + 1;
  // A viewport of 200 and a stride of 55 give 4 + 1 = 5 rows, but three items need only 3.
  std::size_t wanted = std::min(fit, static_cast<std::size_t>(count_));
  while (rows_.size() < wanted && MakeRow(*contentObject)) {
  }
  if (rows_.empty()) return;

  int pool = static_cast<int>(rows_.size());
  // Offset 400, top padding 10 and stride 55 give item 7; inside the padding the quotient is
  // negative and counts as 0.
  int first = std::max(0, static_cast<int>(std::floor((offset - paddingTop) / stride)));
  for (int slot = 0; slot < pool; ++slot) {
    Row& row = rows_[slot];
    // Picks the item from first onwards whose remainder by pool equals the slot. With first 7 and
    // pool 5, slot 2 shows 7 and slot 0 shows 7 + 3 = 10; adding pool keeps the remainder from
    // going negative.
    int index = first + ((slot - first % pool) + pool) % pool;
    GameObject* object = row.object.get();
    // A handler called for an earlier slot may have destroyed this row.
    if (!object) continue;
    if (index >= count_) {
      row.index = -1;
      object->SetActive(false);
      continue;
    }
    // Must be read before SetActive(true), or a hidden row would look as if it were already
    // showing its item.
    bool shown = object->activeSelf() && row.index == index;
    GetRectTransform(object)->SetAnchoredPosition({0, -(paddingTop + index * stride)});
    object->SetActive(true);
    if (shown && !rebindAll) continue;
    row.index = index;
    object->SetName(rowName_ + " " + std::to_string(index));
    TellRow(*object, index);
  }
}

}  // namespace engine::ui
