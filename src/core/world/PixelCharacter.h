#pragma once
// The hero body's look: animation values and flags, facing through the rig's
// scale, the footstep loops and the blinking eyes.

#include "platform/base/EnumNames.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

// The face the body shows; only the calm ones blink.
#define EXPRESSION_TYPES(X) \
  X(Normal, 0)              \
  X(Shy, 1)                 \
  X(Angry, 2)               \
  X(Dead, 3)
ENGINE_ENUM(ExpressionType, EXPRESSION_TYPES)

class PixelCharacter : public engine::Component {
 public:
  static constexpr float kRigShiftX = -0.064f;
  static constexpr float kMinBlinkSeconds = 0.1f;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Attack();
  // 0 is ignored; otherwise the rig turns to f (1 right, -1 left).
  void SetFacing(int f);
  int GetFacing() const { return facing; }
  // Exactly 0.5 (the walking cap) starts the walking loop and exactly 1 (the
  // running cap) the running loop; nothing stops a loop when the hero stops.
  void SetMovingBlend(float b);
  float GetMovingBlend() const { return movingBlend; }
  void SetIsAttacking(bool b);
  void SetSpeedVertical(float v);
  void SetIsGrounded(bool b);
  void SetIsCrouching(bool b);
  void SetIsDead(bool b);
  // The weapon leaves the hero's hand.
  void DropWeapon();

  int DungeonID = 0;
  int RoleID = 0;
  int facing = 1;
  float movingBlend = 0;
  bool isAttacking = false;
  ExpressionType expression = ExpressionType::Normal;
  // The animator on the rig, the object that faces left or right.
  engine::Handle<engine::Animator> animator;
  // Seconds left until the next blink and the range a new wait is drawn from.
  float blinkTimer = 0;
  engine::Vector2 blinkInterval{2, 5};

 private:
  engine::Animator* Anim() const { return animator.get(); }
  void DrawBlinkWait();
};
