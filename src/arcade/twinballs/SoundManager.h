#pragma once
// The game's sound player (see arcadekit::SoundPlayer): its eight sounds and its two
// events. The flow plays every effect not special, scaled by its overlaps, at scale 1.

#include "arcade/kit/SoundPlayer.h"
#include "arcade/kit/StaticEvent.h"

namespace Gyrolet {

class SoundManager : public arcadekit::SoundPlayer {
 public:
  static SoundManager* Instance;
  static arcadekit::StaticEvent<bool> MusicStatusChanged;
  static arcadekit::StaticEvent<bool> SoundStatusChanged;

  Sound background, button, coin, gameOver, tick, rewarded, unlock, jump;

  // An effect as the flow plays it.
  void PlayEffect(Sound& sound) { PlaySound(sound, false, true, 1); }

  void Awake() override;
  // The game's sound settings are applied on its first frame.
  void Start() override;
  void OnDestroy() override;

 protected:
  void RaiseMusicStatusChanged(bool isOn) override { MusicStatusChanged.Raise(isOn); }
  void RaiseSoundStatusChanged(bool isOn) override { SoundStatusChanged.Raise(isOn); }
};

}  // namespace Gyrolet
