/*
 * Publishes the first sound player, destroys any later one's object at once, and applies settings
 * on Start.
 */
#include "arcade/tessmove/SoundManager.h"

#include "platform/engine/GameObject.h"

namespace Tessmove {

void SoundManager::Awake() {
  if (Instance && Instance != this) {
    engine::DestroyImmediate(&gameObject());
    return;
  }
  Instance = this;
}

void SoundManager::Start() { ApplyGameSettings(); }

}  // namespace Tessmove
