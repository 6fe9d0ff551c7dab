#pragma once
// Taps on the "Main" field: a tap on a mimic hits it, and every tap counts in
// the statistics and charges the monster strip's rage meters. Taps over the UI
// never reach the field, nor do taps in a scene without the field controller.

#include "platform/engine/Component.h"

class ItemControl : public engine::Component {
 public:
  static constexpr double kTapCharge = 0.1;

  void Update() override;
};
