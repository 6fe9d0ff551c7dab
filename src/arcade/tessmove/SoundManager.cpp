#include "arcade/tessmove/SoundManager.h"

#include "arcade/kit/Publication.h"
#include "platform/engine/GameObject.h"

namespace Tessmove {

SoundManager* SoundManager::Instance = nullptr;
arcadekit::StaticEvent<bool> SoundManager::MusicStatusChanged;
arcadekit::StaticEvent<bool> SoundManager::SoundStatusChanged;

void SoundManager::Awake() {
  if (Instance && Instance != this) {
    engine::DestroyImmediate(&gameObject());
    return;
  }
  Instance = this;
}

void SoundManager::Start() { ApplyGameSettings(); }

void SoundManager::OnDestroy() { arcadekit::Unpublish(this, Instance); }

}  // namespace Tessmove
