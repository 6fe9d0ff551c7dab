#pragma once
// What the walking and the flying monster controllers share: the walking state
// the field code sets (1 walk left, 2 walk right, anything else stand), stopping,
// death, attacks and the ground test under the body.

#include "core/world/PixelMonster.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

class MonsterMover : public engine::Component {
 public:
  static constexpr int kWalkLeft = 1;
  static constexpr int kWalkRight = 2;
  static constexpr int kStand = 3;
  static constexpr double kDestroyDelay = 3;

  // Takes the body's parts and stands until the field code places the body.
  void Awake() override;

  // Stands still: state 3, velocity 0, moving blend 0.
  void SetStop();
  // Takes the walking state; with isDestroy the body is destroyed 3 s later.
  void SetIsOnTrigger(int flag, bool isDestroy);
  virtual void SetIsDead(bool b);
  bool GetIsDead() const { return isDead; }
  // The attack animation, when asked and the body may attack now.
  void Attack(bool inputAttack);
  // Attacks, then stands.
  void OnTriggerAttack();
  PixelMonster* GetPixelMonster() const { return pm.get(); }

  int isOnTrigger = kStand;
  engine::Vector2 groundCheckSize{0.1f, 0.1f};
  float movingBlendTransitionSpeed = 2;
  bool isDead = false;
  bool isGrounded = false;
  engine::Vector2 inputMove;
  bool inputAttack = false;
  engine::Handle<PixelMonster> pm;
  engine::Handle<engine::Collider2D> collider2d;
  engine::Handle<engine::Rigidbody2D> rb2d;

 protected:
  // The horizontal input of the walking state.
  float StateInputX() const;
  // Whether the body stands on something: a small box at its position overlaps a
  // collider other than its own (of the first two found).
  bool TestGround() const;
  engine::Vector2 Velocity() const;
  void SetVelocity(engine::Vector2 v);
  // The body's moving blend one frame closer to goal.
  void BlendTowards(float goal);
  virtual bool StopsOnNewState() const = 0;
  virtual bool MayAttackNow() const { return true; }
};
