#pragma once
// The arcade templates' camera: it keeps the distance it had to the player when it took
// it, easing there with the critically damped spring, and can jump there at once or
// shake about where it stands. Each game's camera derives from it and decides when it
// follows.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace arcadekit {

class FollowCamera : public engine::Component {
 public:
  engine::Handle<engine::GameObject> playerTransform;
  engine::Vector3 velocity;  // the spring's state between frames
  engine::Vector3 originalDistance;
  float smoothTime = 0;
  float shakeDuration = 0.1f;
  float shakeAmount = 0.2f;
  float decreaseFactor = 0.3f;
  engine::Vector3 originalPos;
  float currentShakeDuration = 0;

  // Onto the player at the distance kept, at once (nothing without a player).
  void FixPosition();
  // From where it stands: each frame at a random point within shakeAmount of it, while
  // the shake's time, lowered by the frame's duration x decreaseFactor, lasts; then back.
  void ShakeCamera();

 protected:
  // Keeps the distance the camera has to the player now (none without a player).
  void KeepDistance();
  // One frame's step of the spring towards the player at the distance kept (goal), with
  // no speed limit; false, and no step, without a player.
  bool FollowStep(float deltaTime, engine::Vector3& goal);

 private:
  engine::Routine Shake();
};

}  // namespace arcadekit
