#pragma once
// The game's sound player (see arcadekit::GameSoundPlayer): its eleven sounds.

#include "arcade/kit/GameSoundPlayer.h"
#include "arcade/tessmove/TessmoveOrder.h"

namespace Tessmove {

class SoundManager : public arcadekit::GameSoundPlayer<SoundManager> {
 public:
  // Declared by the template and read by nothing.
  static constexpr const char* kMutePreference = "MutePreference";

  Sound background, button, coin, gameOver, tick, rewarded, unlock, getPoint, destroyBox, getMegaPoint, pushingBoxes;

  int ExecutionOrder() const override { return TessmoveOrder::kSoundManager; }
  // The first one is published; a later one removes its own object.
  void Awake() override;
  // The main game's sound settings are applied on its first frame.
  void Start() override;
};

}  // namespace Tessmove
