/*
 * Gathers the engine's root objects in their stored order, leaving out destroyed ones still
 * listed.
 */
#include "platform/engine/EngineState.h"
#include "platform/engine/Scenes.h"

namespace engine {

std::vector<GameObject*> SceneManager::RootObjects() {
  std::vector<GameObject*> out;
  for (const auto& root : Engine::Get().roots)
    if (!root->IsDestroyed()) out.push_back(root.get());
  return out;
}

}  // namespace engine
