#pragma once
// The disc's contact: a block that meets it from above ends the game; the block it
// stands on lies below it and ends nothing.

#include "arcade/smashout/SmashOutOrder.h"
#include "platform/engine/Component.h"
#include "platform/physics/Collider2D.h"

class Player : public engine::Component, public engine::ITriggerHandler2D {
 public:
  int ExecutionOrder() const override { return SmashOutOrder::kPlayer; }
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
