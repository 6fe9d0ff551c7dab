// None of these small games and panels is part of the game yet.
#include "ui/LaterFeatures.h"

namespace later {

void OnClickNews(int /*buffID*/) {}

void ClickGoldenCoin(engine::GameObject* /*go*/) {}

const engine::AudioClip* DevilsEyeMusic() { return nullptr; }

std::optional<int> RunningFestivalID() { return std::nullopt; }

}  // namespace later
