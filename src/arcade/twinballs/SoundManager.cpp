/*
 * Publishes the sound player at Awake if none is published yet, then at Start logs both switches
 * and applies the settings.
 */
#include "arcade/twinballs/SoundManager.h"

#include <string>

#include "platform/engine/Application.h"

namespace Gyrolet {

void SoundManager::Awake() { arcadekit::PublishIfNone(this, Instance); }

void SoundManager::Start() {
  engine::Debug::Log("TwinBalls sound: music " + std::string(IsMusicOff() ? "off" : "on"));
  engine::Debug::Log("TwinBalls sound: effects " + std::string(IsSoundOff() ? "off" : "on"));
  ApplyGameSettings();
}

}  // namespace Gyrolet
