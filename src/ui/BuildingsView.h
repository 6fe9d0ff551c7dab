#pragma once
// The mines panel (slot BuildingsView), the lower panel open when "Main" has
// loaded: the buy-amount button (1X, 10X, 100X, MAX, AI) and the list of mines,
// the unbroken run of owned mines from the first plus the next one, each row a
// BuildingItem. The rows read the amount choice m_HotNum, which every load of
// "Main" starts at 1.

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RecyclingScrollList.h"
#include "ui/LowerPanelView.h"

class BuildingsView : public LowerPanelView {
 public:
  void Awake() override;
  // The panel's set-up: shown, the amount button bound and labelled, the title,
  // the list's rows counted, the panel placed.
  void Start() override;
  void Show(bool active) override;

  // Counts the rows: the owned mines from the first up to the first one below
  // level 1, plus that one, at most every mine. Owned mines after an unowned one
  // do not count.
  void CheckItemList2();
  // The next amount of the cycle; the rows take it up at their next redraw.
  void ButtonHot();

  engine::Handle<engine::GameObject> m_View;
  engine::Handle<engine::GameObject> m_Text_Hot;
  int m_HotNum = 1;
  engine::Handle<engine::ui::RecyclingScrollList> scrollView;
};
