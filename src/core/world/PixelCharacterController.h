#pragma once
// The hero body's movement and contacts. A horizontal input (1 right, -1 left,
// other values scale the acceleration) drives the body towards the walking or
// running cap; with auto-attack on, the hero swings once per game second; a
// contact with a monster goes to the kill path of the field that is running, and
// the tutorial's markers to its story.

#include <string>

#include "core/world/MovementType.h"
#include "core/world/PixelCharacter.h"
#include "platform/engine/Component.h"
#include "platform/engine/DeviceInput.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

class PixelCharacterController : public engine::Component, public engine::ITriggerHandler2D {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  // One movement update; crouching and jumping are never asked for.
  void Move(float h, bool inputCrouch, bool inputRunning, bool inputJump);
  // With inputAttack, the attack effect of the body's hero controller and the
  // "Attack" trigger; "IsAttacking" follows inputAttackContinuous. Nothing while
  // attacks are off.
  void Attack(bool inputAttack, bool inputAttackContinuous, bool enabled);
  // The swing alone, without an effect.
  void Attack();
  bool GetIsAutoAttack() const { return isAutoAttack; }
  int GetUpdataTimer() const { return UpdataTimer; }
  void SetUpdataTimer(int value) { UpdataTimer = value; }
  // A dead hero does not move and drops its weapon.
  void SetIsDead(bool b);
  bool GetIsDead() const { return isDead; }
  engine::Rigidbody2D* GetRigidbody() const { return rb2d.get(); }
  engine::CapsuleCollider2D* GetCollider() const { return collider2d.get(); }

  bool isInputMove = false;
  bool isAttack = true;
  int UpdataTimer = 0;
  bool isAutoAttack = false;
  MovementType defaultMovement = MovementType::Walk;
  float inputH = 0;
  engine::KeyCode leftKey = engine::KeyCode::A, rightKey = engine::KeyCode::D;
  engine::KeyCode crouchKey = engine::KeyCode::S, jumpKey = engine::KeyCode::Space;
  engine::KeyCode moveModifierKey = engine::KeyCode::LeftShift;
  engine::KeyCode attackKey = engine::KeyCode::Mouse0, attackKey2 = engine::KeyCode::Space;
  float walkSpeedMax = 2.5f, walkAcc = 10;
  float runSpeedMax = 5, runAcc = 10;
  float crouchSpeedMax = 1, crouchAcc = 8;
  float airSpeedMax = 2, airAcc = 8, airBrakeAcc = 1;
  float groundBrakeAcc = 6;
  float jumpSpeed = 5, jumpCooldown = 0.55f;
  float jumpGravityMutiplier = 0.6f, fallGravityMutiplier = 1.3f;
  float groundCheckRadius = 0.17f;
  bool isGrounded = false;
  bool isDead = false;
  // The capsule's bottom and top points, taken on the first frame.
  engine::Vector2 posBot, posTop;
  engine::Handle<PixelCharacter> fx;
  engine::Handle<engine::CapsuleCollider2D> collider2d;
  engine::Handle<engine::Rigidbody2D> rb2d;

 private:
  void ReadKeys();
  void AutoAttackOncePerSecond();
  void HitMonster(engine::Collider2D& other);
  void TutorialMarker(const std::string& tag);
};
