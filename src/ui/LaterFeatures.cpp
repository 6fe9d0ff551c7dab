// None of these small games is part of the game yet.
#include "ui/LaterFeatures.h"

namespace later {

void OnClickNews(int /*buffID*/) {}

void ClickGoldenCoin(engine::GameObject* /*go*/) {}

const engine::AudioClip* DevilsEyeMusic() { return nullptr; }

}  // namespace later
