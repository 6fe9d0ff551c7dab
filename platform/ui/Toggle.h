#pragma once
// A toggle: an on/off switch. A click by the player flips it; setting the value
// from code does the same. Either way onValueChanged fires with the new value when
// the value changes, and only then. In a toggle group, switching one toggle on
// switches the others off (their events fire first), and a group that does not allow
// switching off keeps its last toggle on.

#include "platform/engine/Handle.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIEvent.h"

namespace engine::ui {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleGroup* group() const { return group_.get(); }
  // Joins the group (or leaves any with null); the group counts the toggle while it is enabled.
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData&) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool value, bool notify);

  bool isOn_ = false;
  Handle<ToggleGroup> group_;
};

}  // namespace engine::ui
