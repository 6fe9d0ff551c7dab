/*
 * Runs a play timer: PlayThis rewinds it and counts the play, and Update advances it until a
 * system that does not loop reaches its duration.
 */
#include "platform/engine/ParticleSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace engine {

void ParticleSystem::PlayThis() {
  if (!isActiveAndEnabled()) return;
  playing_ = true;
  time_ = 0;
  ++playCount_;
}

void ParticleSystem::Play(bool withChildren) {
  if (!withChildren) return PlayThis();
  for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>()) system->PlayThis();
}

void ParticleSystem::Stop(bool withChildren) {
  if (!withChildren) {
    playing_ = false;
    return;
  }
  for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) system->playing_ = false;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) PlayThis();
}

void ParticleSystem::Update() {
  if (!playing_) return;
  time_ += Time::deltaTime() * simulationSpeed;
  // With duration 5 and speed 2 a play ends after 2.5 scaled seconds; when looping, time_ runs on
  // past duration without wrapping.
  if (!loop && time_ >= duration) playing_ = false;
}

}  // namespace engine
