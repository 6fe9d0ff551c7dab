#pragma once
// A tap target of the scene: a tap restarts the game (GameManager::Restart).

#include "platform/engine/Component.h"
#include "platform/physics/ColliderTaps.h"

class Restart : public engine::Component, public engine::IColliderTapHandler {
 public:
  void OnMouseDown() override;
};
