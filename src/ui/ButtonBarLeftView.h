#pragma once
// The scene switch: a map button ("ButtonClose") that unfolds a small panel
// ("View") of scene buttons. Which two buttons the panel holds depends on the
// battle type of the scene it stands in; each loads another of the scenes "Main",
// "Town" and "Dungeons". The panel starts folded on every load.

#include <string_view>

#include "config/FunType.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

class ButtonBarLeftView : public engine::Component {
 public:
  void Awake() override;
  // Makes the scene buttons of the scene's battle type.
  void Start() override;

  // A copy of the button template under "View", named name, that calls ButtonClick(type).
  void InitDic(FunType type, std::string_view name, bool active);
  // true unfolds the panel; false does nothing (Close folds it).
  void Show(bool active);
  void Close();
  // The map button: folds or unfolds the panel and ends its reveal pulse.
  void ButtonClose();
  // Loads the scene of a scene button's type; any other type does nothing.
  void ButtonClick(FunType type);
  bool GetButtonCloseFlag() const { return m_ButtonCloseFlag; }

  engine::Handle<engine::GameObject> m_View;
  engine::Handle<engine::GameObject> m_Button;
  engine::Handle<engine::GameObject> m_ButtonClose;
  bool m_ButtonCloseFlag = false;
  engine::OrderedMap<FunType, engine::Handle<engine::GameObject>> m_ButtonToggle;
};
