/*
 * Places the camera at the player's position plus originalDistance, which KeepDistance has to
 * record first. FollowStep eases there and FixPosition jumps; both do nothing without a player.
 * The shake runs as a coroutine about originalPos, independent of the player.
 */
#include "arcade/kit/FollowCamera.h"

#include "platform/engine/Random.h"
#include "platform/engine/Smoothing.h"
#include "platform/engine/Time.h"

namespace arcadekit {

void FollowCamera::KeepDistance() {
  if (engine::GameObject* player = playerTransform.get())
    originalDistance = transform().position() - player->transform().position();
}

bool FollowCamera::FollowStep(float deltaTime, engine::Vector3& goal) {
  engine::GameObject* player = playerTransform.get();
  if (!player) return false;
  goal = player->transform().position() + originalDistance;
  // SmoothDamp updates velocity, which must carry over to the next frame for the motion to stay
  // smooth.
  transform().SetPosition(engine::SmoothDamp(transform().position(), goal, velocity, smoothTime, deltaTime));
  return true;
}

void FollowCamera::FixPosition() {
  if (engine::GameObject* player = playerTransform.get())
    transform().SetPosition(player->transform().position() + originalDistance);
}

void FollowCamera::ShakeCamera() {
  originalPos = transform().position();
  currentShakeDuration = shakeDuration;
  StartCoroutine(Shake());
}

engine::Routine FollowCamera::Shake() {
  while (currentShakeDuration > 0) {
    transform().SetPosition(originalPos + engine::Random::insideUnitSphere() * shakeAmount);
    // With the defaults the shake lasts about 0.1 / 0.3 = 0.33 s. decreaseFactor must be above 0,
    // or the loop never ends.
    currentShakeDuration -= static_cast<float>(engine::Time::deltaTime()) * decreaseFactor;
    co_await engine::NextFrame();
  }
  transform().SetPosition(originalPos);
}

}  // namespace arcadekit
