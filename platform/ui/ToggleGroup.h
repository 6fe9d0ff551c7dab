#pragma once
// A toggle group: at most one of its toggles is on. Without allowSwitchOff one is
// always on: when the group starts with none on, its first toggle is switched on,
// and the toggle that is on cannot be switched off.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  // Whether any of its toggles (other than besides) is on.
  bool AnyTogglesOn(const Toggle* besides = nullptr) const;

  void Start() override;

  // Called by the toggles.
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  void NotifyToggleOn(Toggle& toggle, bool notify);

 private:
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine::ui
