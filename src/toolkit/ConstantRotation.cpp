/*
 * Turns the object by speed times the frame's duration, whatever the frame rate.
 */
#include "toolkit/ConstantRotation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void ConstantRotation::Update() {
  engine::Transform& t = transform();
  t.localEulerAngles = t.localEulerAngles + speed * static_cast<float>(engine::Time::deltaTime());
}
