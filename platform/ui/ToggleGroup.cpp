/*
 * Holds handles to the registered toggles and keeps them exclusive. A toggle switching on calls
 * NotifyToggleOn, which switches the rest off through their own setters; those call back into
 * AnyTogglesOn to learn whether they may.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace engine::ui {

bool ToggleGroup::AnyTogglesOn(const Toggle* besides) const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [besides](const Handle<Toggle>& t) { return t && t.get() != besides && t->isOn(); });
}

void ToggleGroup::Start() {
  // Dead handles go first, so that front() below is a live toggle, the earliest registered of
  // those left.
  std::erase_if(toggles_, [](const Handle<Toggle>& t) { return !t; });
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  Handle<Toggle> h = MakeHandle(&toggle);
  if (std::find(toggles_.begin(), toggles_.end(), h) == toggles_.end()) toggles_.push_back(h);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  Toggle* raw = &toggle;
  std::erase_if(toggles_, [raw](const Handle<Toggle>& t) { return !t || t.get() == raw; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  auto others = toggles_;  // switching a toggle off runs its listeners, which may regroup toggles
  for (auto& other : others) {
    // Resolved anew on each pass, as a listener run earlier in the loop may have destroyed this
    // toggle.
    Toggle* t = other.get();
    if (!t || t == &toggle) continue;
    if (notify)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
}

}  // namespace engine::ui
