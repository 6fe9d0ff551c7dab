#pragma once
// The start scene's root: the first-launch notice "GameDesc1", the description
// overlay "GameDesc" and the button "ButtonPlay" that brings the notice back.

#include "platform/engine/Component.h"

class PrivacyControl : public engine::Component {
 public:
  // The root wakes before its panels: the notice is shown before its view decides
  // whether to skip it.
  int ExecutionOrder() const override { return -1; }

  // Hides the overlay and shows the notice.
  void Awake() override;
  // Binds "ButtonPlay".
  void Start() override;

  // Shows the notice.
  void ButtonPlay();
  // Shows the description overlay.
  void OnClickIcon16();
};
