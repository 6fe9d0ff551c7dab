#pragma once
// A button: a click by the player invokes onClick, unless the button is not
// interactable or not active.

#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;

  void OnPointerClick(PointerEventData&) override {
    if (IsInteractable()) onClick.Invoke();
  }
};

}  // namespace engine::ui
