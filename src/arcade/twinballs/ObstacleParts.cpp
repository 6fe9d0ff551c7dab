/*
 * Moves, spins and clears away obstacle parts. Moving parts get their velocity set in each physics
 * step and turn round on touching an obstacle; spinning parts turn about z once per frame. The
 * clean-up component destroys the obstacles and coins that reach it, told apart by their tags.
 */
#include "arcade/twinballs/ObstacleParts.h"

#include "arcade/twinballs/BallController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Gyrolet {

// ---- moving parts ----------------------------------------------------------

void MoveObstacle::Awake() { body = engine::MakeHandle(gameObject().GetComponent<engine::Rigidbody>()); }

void MoveObstacle::ProcessMoveDirectionDefault() {
  switch (moveDirectionInit) {
    case MoveDirection::Right: moveDir = {1, 0, 0}; break;
    case MoveDirection::Left: moveDir = {-1, 0, 0}; break;
    case MoveDirection::Up: moveDir = {0, 1, 0}; break;
    case MoveDirection::Down: moveDir = {0, -1, 0}; break;
  }
}

void MoveObstacle::FixedUpdate() {
  if (engine::Rigidbody* rb = body.get())
    rb->SetVelocity(moveDir * (moveSpeed * static_cast<float>(engine::Time::fixedDeltaTime())));
}

void MoveObstacle::OnCollisionEnter(const engine::Collision& other) {
  if (!other.gameObject().CompareTag(kObstacleTag)) return;
  // A limited part turns twice: moving right, it goes left on the touch and right again after
  // timeDelay.
  moveDir = -moveDir;
  if (isLimit) StartCoroutine(ProcessWhenObstacleIsLimit());
}

engine::Routine MoveObstacle::ProcessWhenObstacleIsLimit() {
  co_await engine::WaitForSeconds(timeDelay);
  moveDir = -moveDir;
}

// ---- spinning parts --------------------------------------------------------

void RotateObstacle::Update() {
  alpha += angularSpeed;
  ProcessRotateDirectionValue();
  if (alpha > 360) alpha = 0;
}

void RotateObstacle::ProcessRotateDirectionValue() {
  // Only the shown angle changes sign; alpha counts the same way for both directions, so one wrap
  // test serves both.
  const float angle = chooseRotateDirection == RotateDirection::Clockwise ? -alpha : alpha;
  transform().SetEulerAngles({0, 0, angle});
}

// ---- clean-up --------------------------------------------------------------

void DestroyObstacle::OnCollisionEnter(const engine::Collision& other) {
  // The parent is destroyed, which takes the touched part's siblings with it; a coin goes by
  // itself.
  if (other.gameObject().CompareTag(kObstacleTag)) engine::Destroy(other.gameObject().parent());
}

void DestroyObstacle::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag(kGoldTag)) engine::Destroy(&other.gameObject());
}

}  // namespace Gyrolet
