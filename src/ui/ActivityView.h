#pragma once
// The activity list (slot ActivityView): a lower panel with one entry per running
// small game or festival, each added by the game when it starts and placed at its
// row's position (Idx) in the small-game table. An entry is a copy of the
// template "Image" named by the game's id, with its name, icon and red dot.

#include "platform/base/OrderedMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "toolkit/CallbackFun.h"
#include "ui/LowerPanelView.h"

class ActivityView : public LowerPanelView {
 public:
  void Awake() override;
  // Places and sizes the panel between the field and the tab bar.
  void Start() override;

  // Adds the entry of small game gameID, whose toggle calls call each time it is
  // switched on, and answers it. An id listed already answers its entry as it is.
  engine::GameObject* AddActivityView(int gameID, CallbackFun call);
  // Puts every entry, in the order they were added, at its row's position.
  void Refreshen();
  // Shows the red dot of gameID's entry; an id not listed changes nothing.
  void SetRedDot(int gameID);
  void Show(bool active) override;

  engine::Handle<engine::GameObject> m_View;
  engine::Handle<engine::GameObject> m_List;
  engine::Handle<engine::GameObject> m_Image;
  engine::OrderedMap<int, engine::Handle<engine::GameObject>> m_ALL;
};
