#pragma once
// The row contract of the panels' recycling lists (the mines, the buff shop and
// its book, the achievements): a row starts unbound (dataIndex -1) and binds in
// onUpdateItem by keeping the index and redrawing at once, unless the index lies
// outside its data; an unbound row's handlers and refresh do nothing. A row binds
// its buttons whenever it is enabled and drops their listeners when disabled. A
// row that refreshes by time redraws when the game-second counter reaches its
// UpdataTimer, then waits for the next game second, so it redraws at most once per
// game second and only while its panel is shown.

#include "platform/engine/Component.h"
#include "platform/ui/RecyclingScrollList.h"

class ListRow : public engine::Component, public engine::ui::IRecyclingListRow {
 public:
  void onUpdateItem(int index) override;
  void OnEnable() override { BindButtons(); }
  void OnDisable() override { UnbindButtons(); }
  // The once-per-second redraw of the rows that refresh by time.
  void Update() override;

  bool IsBound() const { return dataIndex >= 0; }
  // Draws the item at dataIndex.
  virtual void updateItem() = 0;

  int dataIndex = -1;
  float UpdataTimer = 0;

 protected:
  // The number of items the row can show (indexes 0 to count - 1).
  virtual int ItemCount() const = 0;
  virtual bool RefreshesBySecond() const { return true; }
  virtual void BindButtons() {}
  virtual void UnbindButtons() {}
};
