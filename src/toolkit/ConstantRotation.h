#pragma once
// Spins its object about its own axes at a fixed rate.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class ConstantRotation : public engine::Component {
 public:
  void Update() override;

  // Degrees per second about x, y and z.
  engine::Vector3 speed;
};
