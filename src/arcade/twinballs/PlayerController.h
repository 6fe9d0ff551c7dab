#pragma once
// The ball pair: it spins while alive, falls once the run starts, is pushed up by a tap
// below the height its design was made at, and dies at the first touch of an obstacle.

#include "arcade/kit/StaticEvent.h"
#include "arcade/twinballs/GameState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/physics/Rigidbody.h"

namespace Gyrolet {

class PlayerController : public engine::Component {
 public:
  // Raised once when the pair dies.
  static arcadekit::StaticEvent<> PlayerDied;

  engine::Handle<engine::Rigidbody> body;
  bool isAlive = false;
  float moveSpeed = 200;
  float angularSpeed = 2;  // degrees per frame
  engine::Color mainColor;
  float angularValue = 0;
  float alpha = 0;
  // The pair's height when its object was made: pushes act only below it.
  float originPosY = 0;

  void OnGameStateChanged(GameState newState, GameState oldState);
  void Die();
  engine::Routine PushUpPlayer();
  engine::Routine EnableTrail();
  void DelayBeforeShowUIOVer();
  void SelfDestroy();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { angularValue = angularSpeed; }
  void Update() override;
};

}  // namespace Gyrolet
