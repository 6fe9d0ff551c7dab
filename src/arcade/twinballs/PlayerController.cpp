/*
 * Drives the pair from the start of a run to its removal. A change to Playing turns gravity on,
 * marks the pair alive and starts a delayed trail; from then on Update spins the pair and turns
 * taps into pushes. A raised CollisionObstacle leads through Die, DelayBeforeShowUIOVer and
 * SelfDestroy, each step invoking the next, so the listeners of PlayerDied run while the object
 * still exists.
 */
#include "arcade/twinballs/PlayerController.h"

#include "arcade/twinballs/BallController.h"
#include "arcade/twinballs/GameManager.h"
#include "arcade/twinballs/SoundManager.h"
#include "platform/engine/DeviceInput.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderers.h"
#include "platform/engine/Time.h"

namespace Gyrolet {

arcadekit::StaticEvent<> PlayerController::PlayerDied;

void PlayerController::Awake() {
  body = engine::MakeHandle(gameObject().GetComponent<engine::Rigidbody>());
  originPosY = transform().position().y;
}

void PlayerController::OnEnable() {
  // Both listeners capture this and are filed under it, so OnDisable has to take them off again
  // under the same key.
  GameManager::GameStateChanged.Add(this, [this](GameState now, GameState old) { OnGameStateChanged(now, old); });
  BallController::CollisionObstacle.Add(this, [this] { Die(); });
}

void PlayerController::OnDisable() {
  GameManager::GameStateChanged.Remove(this);
  BallController::CollisionObstacle.Remove(this);
}

void PlayerController::OnGameStateChanged(GameState newState, GameState /*oldState*/) {
  if (newState != GameState::Playing) return;
  StartCoroutine(EnableTrail());
  if (engine::Rigidbody* rb = body.get()) rb->useGravity = true;
  isAlive = true;
}

engine::Routine PlayerController::EnableTrail() {
  co_await engine::WaitForSeconds(0.4);
  // The run may have ended during the wait, so the state is read again before a trail is shown.
  if (!GameManager::Instance || GameManager::Instance->GetGameState() != GameState::Playing) co_return;
  for (const auto& child : gameObject().children()) {
    auto* trail = child->GetComponent<engine::TrailRenderer>();
    if (!trail) continue;
    trail->SetEnabled(true);
    trail->startColor = {mainColor.r, mainColor.g, mainColor.b, 1};
    trail->endColor = {mainColor.r, mainColor.g, mainColor.b, 0};
  }
}

void PlayerController::Update() {
  if (!isAlive) return;
  alpha += angularValue;
  transform().localEulerAngles = {0, 0, alpha};
  if (alpha > 360) alpha = 0;
  // Equality counts as too high, so a pair that has not yet fallen from its starting height cannot
  // be pushed.
  if (!engine::DeviceInput::GetMouseButtonDown(0) || transform().position().y >= originPosY) return;
  if (SoundManager* sound = SoundManager::Instance) sound->PlayEffect(sound->jump);
  StartCoroutine(PushUpPlayer());
}

// A push sets the speed and holds gravity off for a tenth of a second; a tap during a
// push sets the speed again, and the earlier push still gives gravity back on time.
engine::Routine PlayerController::PushUpPlayer() {
  engine::Rigidbody* rb = body.get();
  if (!rb) co_return;
  rb->useGravity = false;
  // The whole velocity is replaced, so falling speed does not weaken the push: 200 with a frame of
  // 0.02 s gives 4 upward.
  rb->SetVelocity({0, moveSpeed * static_cast<float>(engine::Time::deltaTime()), 0});
  co_await engine::WaitForSeconds(0.1);
  // The body may be gone after the wait, so the handle is asked again.
  if (engine::Rigidbody* still = body.get()) still->useGravity = true;
}

void PlayerController::Die() {
  if (IsInvoking()) return;  // one death at a time
  StopAllCoroutines();
  Invoke("DelayBeforeShowUIOVer", 0, [this] { DelayBeforeShowUIOVer(); });
}

void PlayerController::DelayBeforeShowUIOVer() {
  if (!PlayerDied.HasListeners()) return;
  PlayerDied.Raise();
  StopAllCoroutines();
  Invoke("SelfDestroy", 0.02, [this] { SelfDestroy(); });
}

void PlayerController::SelfDestroy() {
  gameObject().SetActive(false);
  engine::Destroy(&gameObject());
}

}  // namespace Gyrolet
