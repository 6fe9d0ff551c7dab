/*
 * Thin static forwarders that keep no state: the click sound goes through the SoundManager
 * singleton, scene changes go to the engine's SceneManager, and the rest pass their arguments
 * unchanged to the arcadekit functions of the same name.
 */
#include "arcade/twinballs/Utilities.h"

#include "arcade/kit/TemplateServices.h"
#include "arcade/twinballs/SoundManager.h"
#include "platform/engine/Scenes.h"

namespace Gyrolet {

// Silent when there is no SoundManager.
void Utilities::ButtonClickSound() {
  if (SoundManager* sound = SoundManager::Instance) sound->PlayEffect(sound->button);
}

std::vector<int> Utilities::GenerateShuffleIndices(int length) { return arcadekit::GenerateShuffleIndices(length); }

void Utilities::GoToScene(const std::string& sceneName) { engine::SceneManager::LoadScene(sceneName); }

void Utilities::StoreTime(const std::string& ppkey, const arcadekit::DateTime& time) {
  arcadekit::StoreTime(ppkey, time);
}

arcadekit::DateTime Utilities::GetTime(const std::string& ppkey, const arcadekit::DateTime& defaultTime) {
  return arcadekit::GetTime(ppkey, defaultTime);
}

engine::Routine Utilities::CRWaitForRealSeconds(float time) { return arcadekit::CRWaitForRealSeconds(time); }

}  // namespace Gyrolet
