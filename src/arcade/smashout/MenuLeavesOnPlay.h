#pragma once
// The scene's way of taking the main menu away: the menu hides itself at the end of
// the frame in which play starts. The game shows it again (UIManager4::ShowMainMenu),
// and while it is shown each new row waits in MENU for a press.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class UIManager4;

class MenuLeavesOnPlay : public engine::Component {
 public:
  engine::Handle<UIManager4> uIManager;

  void LateUpdate() override;
};
