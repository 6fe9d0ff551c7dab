#pragma once
// One ball of the pair: it spins from its creation on, reports the touch of an
// obstacle and picks up coins.

#include "arcade/kit/StaticEvent.h"
#include "platform/engine/Component.h"
#include "platform/physics/Collider.h"

namespace Gyrolet {

inline constexpr const char* kObstacleTag = "Obstacle";
inline constexpr const char* kGoldTag = "Gold";

class BallController : public engine::Component, public engine::ICollisionHandler {
 public:
  static arcadekit::StaticEvent<> CollisionObstacle;

  float alpha = 0;
  float angularSpeed = 0;  // degrees per frame

  void Update() override;
  void OnCollisionEnter(const engine::Collision& other) override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Gyrolet
