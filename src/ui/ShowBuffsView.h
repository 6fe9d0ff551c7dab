#pragma once
// The buff book (full-screen view ShowBuffsView): every buff of the catalogue in
// catalogue order, each row a BuffItem, the bought ones at full opacity.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RecyclingScrollList.h"

class ShowBuffsView : public engine::Component {
 public:
  // Binds "ButtonX" to Close and takes the list.
  void Awake() override;
  void OnEnable() override { Show(); }
  // Counts the list: one row per catalogue row.
  void Show();
  // Closes the full-screen layer.
  void Close();

  engine::Handle<engine::ui::RecyclingScrollList> scrollView;
};
