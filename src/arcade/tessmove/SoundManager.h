#pragma once
// The game's sound player (see arcadekit::SoundPlayer): its eleven sounds and its two
// events. The game plays every effect not special, scaled by its overlaps, at scale 1.

#include "arcade/kit/SoundPlayer.h"
#include "arcade/kit/StaticEvent.h"
#include "arcade/tessmove/TessmoveOrder.h"

namespace Tessmove {

class SoundManager : public arcadekit::SoundPlayer {
 public:
  static SoundManager* Instance;
  static arcadekit::StaticEvent<bool> MusicStatusChanged;
  static arcadekit::StaticEvent<bool> SoundStatusChanged;
  // Declared by the template and read by nothing.
  static constexpr const char* kMutePreference = "MutePreference";

  Sound background, button, coin, gameOver, tick, rewarded, unlock, getPoint, destroyBox, getMegaPoint, pushingBoxes;

  // An effect as the game plays it.
  void PlayEffect(Sound& sound) { PlaySound(sound, false, true, 1); }

  int ExecutionOrder() const override { return TessmoveOrder::kSoundManager; }
  // The first one is published; a later one removes its own object.
  void Awake() override;
  // The main game's sound settings are applied on its first frame.
  void Start() override;
  void OnDestroy() override;

 protected:
  void RaiseMusicStatusChanged(bool isOn) override { MusicStatusChanged.Raise(isOn); }
  void RaiseSoundStatusChanged(bool isOn) override { SoundStatusChanged.Raise(isOn); }
};

}  // namespace Tessmove
