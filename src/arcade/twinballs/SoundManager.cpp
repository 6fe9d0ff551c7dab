#include "arcade/twinballs/SoundManager.h"

#include "arcade/kit/Publication.h"
#include "platform/engine/Application.h"

namespace Gyrolet {

SoundManager* SoundManager::Instance = nullptr;
arcadekit::StaticEvent<bool> SoundManager::MusicStatusChanged;
arcadekit::StaticEvent<bool> SoundManager::SoundStatusChanged;

void SoundManager::Awake() { arcadekit::PublishIfNone(this, Instance); }

void SoundManager::Start() {
  engine::Debug::Log("TwinBalls sound: music " + std::string(IsMusicOff() ? "off" : "on"));
  engine::Debug::Log("TwinBalls sound: effects " + std::string(IsSoundOff() ? "off" : "on"));
  ApplyGameSettings();
}

void SoundManager::OnDestroy() { arcadekit::Unpublish(this, Instance); }

}  // namespace Gyrolet
