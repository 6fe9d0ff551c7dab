#pragma once
// The main game's sound settings as every arcade scene's sound component reads them
// when it starts. The arcade scenes apply them once to their own audio sources; their
// own sound toggles never write them back.

#include <optional>

namespace arcade {

struct MainGameSound {
  // BGMusic and ClickMusic: 0 is on, any other value (a missing entry reads -1) is off.
  bool musicOff = false;
  bool effectsOff = false;
  // VolumeMusic in percent, as the audio sources' volume (a save without the entry
  // plays at a new player's 100).
  double volume = 1;
};

// None when the scene runs without the main game (no player state).
std::optional<MainGameSound> ReadMainGameSound();

}  // namespace arcade
