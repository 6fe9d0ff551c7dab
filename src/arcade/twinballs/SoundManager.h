#pragma once
// The game's sound player (see arcadekit::GameSoundPlayer): its eight sounds.

#include "arcade/kit/GameSoundPlayer.h"

namespace Gyrolet {

class SoundManager : public arcadekit::GameSoundPlayer<SoundManager> {
 public:
  Sound background, button, coin, gameOver, tick, rewarded, unlock, jump;

  void Awake() override;
  // The game's sound settings are applied on its first frame.
  void Start() override;
};

}  // namespace Gyrolet
