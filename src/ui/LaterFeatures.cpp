// The alert-sound chooser is not part of the game yet.
#include "ui/LaterFeatures.h"

namespace later {

const engine::AudioClip* DevilsEyeMusic() { return nullptr; }

}  // namespace later
