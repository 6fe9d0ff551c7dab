/*
 * Plays the particle effect through a coroutine, so StartSkill returns while the delay is still
 * running.
 */
#include "core/world/Skill3001.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"

void Skill3001::Awake() {
  m_BoxCollider2D = engine::MakeHandle(gameObject().GetComponent<engine::BoxCollider2D>());
  if (engine::BoxCollider2D* box = m_BoxCollider2D.get()) box->SetEnabled(false);
}

void Skill3001::StartSkill(bool enabled, int /*facing*/) { StartCoroutine(AutoSkill(enabled)); }

engine::Routine Skill3001::AutoSkill(bool enabled) {
  co_await engine::WaitForSeconds(kDelay);
  // Tested after the wait, so a disabled swing still starts the routine but plays nothing.
  if (!enabled) co_return;
  if (auto* particles = gameObject().GetComponent<engine::ParticleSystem>()) {
    particles->loop = false;
    particles->simulationSpeed = 1;
    particles->Play();
  }
}
