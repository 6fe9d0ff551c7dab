#pragma once
// The sound buttons: soundOn (shown while the game's sound is on) turns the sound
// off, soundOff turns it on again; playButton only clicks.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

class TitleUI : public engine::Component {
 public:
  engine::Handle<engine::GameObject> playButton, soundOn, soundOff;

  // Shows the button of the current sound state and binds the three buttons.
  void Start() override;
  void PlayGame();
};
