#pragma once
// A game's own sound manager: the sound player with the game's instance, its two
// static events and the way the games play an effect (not special, scaled by its
// overlaps, at scale 1). Game is the deriving class (each game has its own statics).

#include "arcade/kit/Publication.h"
#include "arcade/kit/SoundPlayer.h"
#include "arcade/kit/StaticEvent.h"

namespace arcadekit {

template <class Game>
class GameSoundPlayer : public SoundPlayer {
 public:
  static inline Game* Instance = nullptr;
  static inline StaticEvent<bool> MusicStatusChanged;
  static inline StaticEvent<bool> SoundStatusChanged;

  void PlayEffect(Sound& sound) { PlaySound(sound, false, true, 1); }

  void OnDestroy() override { Unpublish(static_cast<Game*>(this), Instance); }

 protected:
  void RaiseMusicStatusChanged(bool isOn) override { MusicStatusChanged.Raise(isOn); }
  void RaiseSoundStatusChanged(bool isOn) override { SoundStatusChanged.Raise(isOn); }
};

}  // namespace arcadekit
