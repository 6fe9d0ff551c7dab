#pragma once
// What the floating overlay asks of the small game that is not part of the game
// yet: the alert-sound chooser. Until it lands the call answers none, and the
// overlay goes on as it would without it.

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

namespace later {

// The sound chosen for a new devil's eye (GameGoldMusic.GetMusic).
const engine::AudioClip* DevilsEyeMusic();

}  // namespace later
