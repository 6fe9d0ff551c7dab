#pragma once
// A camera that follows an object: every frame each axis that is not frozen
// eases towards the target's position plus the offset, critically damped over
// about smoothTime seconds, never overshooting. Nothing moves until a target is set.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

class CameraFollow : public engine::Component {
 public:
  // Follow go. With flag the offset becomes the camera's distance to go now, so
  // the camera stays where it is and keeps that distance; without it the offset
  // it has is kept.
  void SetTarget(engine::GameObject* go, bool flag);
  // The camera's world x.
  float GetX() const;
  engine::GameObject* GetTarget() const { return target.get(); }

  void LateUpdate() override;

  engine::Handle<engine::GameObject> target;
  engine::Vector3 offset;
  float smoothTime = 0.3f;
  float xVelocity = 0, yVelocity = 0, zVelocity = 0;
  bool freazeX = false, freazeY = false, freazeZ = false;
  // The position computed in the current frame.
  engine::Vector3 oldPosition;
};
