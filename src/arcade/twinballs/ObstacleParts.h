#pragma once
// The moving and spinning parts of obstacles, and the clean-up collider that removes
// the obstacles and coins the pair has left behind.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Gyrolet {

enum class MoveDirection : int { Right = 0, Left = 1, Up = 2, Down = 3 };
enum class RotateDirection : int { CounterClockwise = 0, Clockwise = 1 };

// A part that slides by its body's velocity and turns back on touching another piece.
class MoveObstacle : public engine::Component, public engine::ICollisionHandler {
 public:
  float moveSpeed = 0;
  MoveDirection moveDirectionInit = MoveDirection::Right;
  // Heads back again timeDelay seconds after turning back.
  bool isLimit = false;
  float timeDelay = 0;
  engine::Vector3 moveDir;
  engine::Handle<engine::Rigidbody> body;

  void ProcessMoveDirectionDefault();
  engine::Routine ProcessWhenObstacleIsLimit();

  void Awake() override;
  void Start() override { ProcessMoveDirectionDefault(); }
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& other) override;
};

// A part that spins about z by angularSpeed degrees a frame.
class RotateObstacle : public engine::Component {
 public:
  float alpha = 0;
  RotateDirection chooseRotateDirection = RotateDirection::CounterClockwise;
  float angularSpeed = 0;

  void ProcessRotateDirectionValue();
  void Update() override;
};

// Removes each obstacle it touches, whole, and each coin it meets.
class DestroyObstacle : public engine::Component, public engine::ICollisionHandler {
 public:
  void OnCollisionEnter(const engine::Collision& other) override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Gyrolet
