#pragma once
// What follows the pair: objects that keep their distance to it (and go with it when
// it dies), the camera that sits on it during a run, and the coins' spin and bob.

#include "arcade/kit/FollowCamera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace Gyrolet {

class FollowPlayer : public engine::Component {
 public:
  engine::Handle<engine::GameObject> playerTransform;
  engine::Vector3 velocity;
  engine::Vector3 offset;
  float smoothTime = 0;

  void ChangeCharacter(int cur);
  // The pair died: the follower goes too.
  void TurnOffFollow();
  // Takes the current pair and keeps the distance it has to it now.
  void WaitingPlayerController();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void FixedUpdate() override;
};

class CameraController : public arcadekit::FollowCamera {
 public:
  static CameraController* Instance;

  engine::Vector3 targetPos;

  void ChangeCharacter(int cur);
  void WaitingPlayerController();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  // Only during a run: on the pair at its first distance, in the same frame.
  void LateUpdate() override;
  void OnDestroy() override;
};

class CoinController : public engine::Component {
 public:
  float angularSpeed = 1.5f;  // degrees per frame
  float bouceForce = 0.25f;   // height of the bob
  bool stop = false;

  // Flies the coin up and off into the wallet; nothing in the flow calls it.
  void GoUp();

  void Start() override;
  void Update() override;

 private:
  engine::Routine Bob();
  engine::Routine FlyUp();
};

}  // namespace Gyrolet
