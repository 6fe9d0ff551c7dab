/*
 * Moves the camera one follow step a frame, after the ordinary updates, and leaves it where it is
 * outside Playing.
 */
#include "arcade/tessmove/CameraController.h"

#include "arcade/tessmove/GameManager.h"
#include "platform/engine/Time.h"

namespace Tessmove {

void CameraController::LateUpdate() {
  if (!GameManager::Instance || GameManager::Instance->GetGameState() != GameState::Playing) return;
  engine::Vector3 goal;
  FollowStep(static_cast<float>(engine::Time::deltaTime()), goal);
}

}  // namespace Tessmove
