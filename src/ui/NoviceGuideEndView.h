#pragma once
// The closing letter of the novice tasks (full view NoviceGuideEndView): the
// parents' letter typed out to the sound of typing, then the button that closes
// the full-screen layer.

#include "platform/engine/Component.h"

class NoviceGuideEndView : public engine::Component {
 public:
  static constexpr double kTypingSeconds = 3;

  // Binds "View/Button" to Close and hides it.
  void Awake() override;
  void OnEnable() override { Show(); }

  // Types the letter after what "View/Desc" holds, then shows the button.
  void Show();
  void Close();
};
