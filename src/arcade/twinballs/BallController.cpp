/*
 * Spins a ball by a fixed step each frame and turns its physics contacts into an obstacle event or
 * a coin for the wallet.
 */
#include "arcade/twinballs/BallController.h"

#include "arcade/twinballs/CoinManager.h"
#include "arcade/twinballs/SoundManager.h"
#include "platform/engine/GameObject.h"

namespace Gyrolet {

arcadekit::StaticEvent<> BallController::CollisionObstacle;

void BallController::Update() {
  alpha += angularSpeed;
  transform().SetEulerAngles({alpha, alpha, alpha});
  // Drops the overshoot: with a step of 7, 364 is shown once and the next frame shows 7, not 11.
  if (alpha > 360) alpha = 0;
}

void BallController::OnCollisionEnter(const engine::Collision& other) {
  if (other.gameObject().CompareTag(kObstacleTag)) CollisionObstacle.Raise();
}

void BallController::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(kGoldTag)) return;
  if (CoinManager::Instance) CoinManager::Instance->AddCoins(1);
  if (SoundManager* sound = SoundManager::Instance) sound->PlayEffect(sound->coin);
  engine::Destroy(&other.gameObject());
}

}  // namespace Gyrolet
