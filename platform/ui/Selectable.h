#pragma once
// Selectables: the widgets a player acts on (buttons, toggles, sliders, dropdowns,
// input fields). A selectable that is not interactable, or not active and enabled,
// ignores the player; code may still change its value.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace engine::ui {

class Selectable : public Component {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  // Interactable, active in the hierarchy and enabled: the player can use it now.
  bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

  // The graphic that shows the widget's state: the one set, else the widget's own.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = MakeHandle(graphic); }
  // The target graphic as an image (a button's sprite is image()->sprite), or null.
  Image* image() const { return dynamic_cast<Image*>(targetGraphic()); }

 private:
  bool interactable_ = true;
  Handle<Graphic> targetGraphic_;
};

}  // namespace engine::ui
