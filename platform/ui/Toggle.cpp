/*
 * Keeps a switch's state and its group's list in step: enabling registers the toggle and disabling
 * unregisters it, while clicks and setters meet in Set, which asks the group before switching off
 * and tells it after switching on.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
  group_ = MakeHandle(group);
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(*this);
    if (isOn_) group->NotifyToggleOn(*this, true);
  }
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = group_.get()) g->RegisterToggle(*this);
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
}

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  ToggleGroup* g = group_.get();
  bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
  // A group that needs a toggle on keeps its last one on: nothing changes, nothing fires.
  if (grouped && !value && !g->allowSwitchOff && !g->AnyTogglesOn(this)) return;
  // Stored before the group hears of it: the others, while switching off, then find this one on
  // through AnyTogglesOn. Otherwise a group without allowSwitchOff would keep the old toggle on.
  isOn_ = value;
  if (grouped && value) g->NotifyToggleOn(*this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

}  // namespace engine::ui
