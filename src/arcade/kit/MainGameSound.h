#pragma once
// What the arcade sound players read of the main game's sound settings. Stands until
// the arcade contract's shared start-up helper takes its place.

#include <optional>

namespace arcadekit {

// True without the main game's player state, else when its music setting is not 0.
bool MainGameMusicOff();
// The same for its click (effects) setting.
bool MainGameEffectsOff();
// The main game's volume (its percent / 100), none without its player state.
std::optional<double> MainGameVolume();

}  // namespace arcadekit
