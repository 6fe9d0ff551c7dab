// None of these small games and panels is part of the game yet, but the seasons.
#include "ui/LaterFeatures.h"

#include "smallgames/seasons/Festival.h"
#include "smallgames/seasons/SeasonRules.h"

namespace later {

void OnClickNews(int /*buffID*/) {}

void ClickGoldenCoin(engine::GameObject* /*go*/) {}

const engine::AudioClip* DevilsEyeMusic() { return nullptr; }

std::optional<int> RunningFestivalID() {
  const Festival* open = seasons::OpenFestival();
  return open ? std::optional<int>(open->Idx) : std::nullopt;
}

void EndChallenge() {}

}  // namespace later
