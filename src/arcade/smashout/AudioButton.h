#pragma once
// One of SmashOut's two sound switches (music or effects): its picture shows whether
// that sound is on, and a tap switches it.

#include "arcade/smashout/SmashOutOrder.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Image.h"

class AudioButton : public engine::Component {
 public:
  // True for the effects switch, false for the music switch.
  bool efx = false;
  const engine::Sprite* musicOnSprite = nullptr;
  const engine::Sprite* musicOffSprite = nullptr;
  const engine::Sprite* efxOnSprite = nullptr;
  const engine::Sprite* efxOffSprite = nullptr;
  engine::Handle<engine::ui::Image> spriteButton;

  int ExecutionOrder() const override { return SmashOutOrder::kAudioButton; }
  void Start() override { SetButton(); }

  // The picture of the sound's state.
  void SetButton();
  void MusicButtonClicked();
  void EfxButtonClicked();
};
