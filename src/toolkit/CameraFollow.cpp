/*
 * Moves the camera in LateUpdate from its present position towards the target's plus offset, one
 * axis at a time.
 */
#include "toolkit/CameraFollow.h"

#include "platform/engine/Smoothing.h"
#include "platform/engine/Time.h"

void CameraFollow::SetTarget(engine::GameObject* go, bool flag) {
  target = go ? go->handle() : engine::Handle<engine::GameObject>();
  // With the camera at x 10 and go at x 4 the offset is 6, so the goal is again 10.
  if (go && flag) offset = transform().position() - go->transform().position();
}

float CameraFollow::GetX() const { return transform().position().x; }

void CameraFollow::LateUpdate() {
  engine::GameObject* followed = target.get();
  if (!followed) return;
  const engine::Vector3 goal = followed->transform().position() + offset;
  const auto dt = static_cast<float>(engine::Time::deltaTime());
  oldPosition = transform().position();
  // Each velocity is passed by reference and carries over to the next frame; a frozen axis keeps
  // its position.
  auto follow = [&](bool frozen, float& axis, float to, float& velocity) {
    if (!frozen) axis = engine::SmoothDamp(axis, to, velocity, smoothTime, dt);
  };
  follow(freazeX, oldPosition.x, goal.x, xVelocity);
  follow(freazeY, oldPosition.y, goal.y, yVelocity);
  follow(freazeZ, oldPosition.z, goal.z, zVelocity);
  transform().SetPosition(oldPosition);
}
