#pragma once
// The tab bar (slot ButtonBarView): nine tabs under "View", each a toggle that
// opens one lower panel through the UI root, with a red dot per tab. Once the
// player has picked a tab the tabs keep one selected, and the selected tab does
// not reopen its panel. "View2" stands in
// place of "View" while a challenge runs. A tab whose panel the UI root lacks is
// hidden, so the tabs appear as their panels become part of the game.

#include <string>
#include <string_view>

#include "config/FunType.h"
#include "config/TextType.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "ui/ViewType.h"

class ButtonBarView : public engine::Component {
 public:
  // One tab: its child of "View", its feature button id, the panel it opens and its label.
  struct Tab {
    std::string_view name;
    FunType fun;
    ViewType view;
    TextType label;
  };
  // The tabs in the order they are registered.
  static const Tab kTabs[9];

  // Its first frame follows the tab group's, which then finds no tab to select:
  // no panel opens before the player picks a tab.
  static constexpr int kExecutionOrder = 10;

  int ExecutionOrder() const override { return kExecutionOrder; }
  // Registers, labels and binds the nine tabs.
  void Awake() override;
  // Hides the tabs whose panels the UI root lacks and puts the others in the tab
  // group of "View", which keeps the tab picked last selected.
  void Start() override;

  void InitDic(FunType type, std::string_view name, ViewType viewType, bool active);
  // A tab switched on: leaves a running challenge, ends the tab's reveal pulse and
  // shows its panel.
  void ButtonClick(ViewType vi, engine::GameObject* go);
  // Selects the heroes tab, opening its panel, unless it is selected already.
  void ShowRolesView();
  // The red dot of the bar button registered under type.
  void ShowRedDot(FunType type, bool flag);

  engine::Handle<engine::GameObject> m_View;
  engine::OrderedMap<std::string, ViewType> m_ButtonToggle;
};
