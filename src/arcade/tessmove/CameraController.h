#pragma once
// The camera over the board: during play it eases towards the figure at the distance it
// had on its first frame; it can also jump there or shake (nothing in the game asks).

#include "arcade/kit/FollowCamera.h"
#include "arcade/tessmove/TessmoveOrder.h"

namespace Tessmove {

class CameraController : public arcadekit::FollowCamera {
 public:
  float currentDistance = 0;  // read by nothing

  CameraController() { smoothTime = 0.1f; }

  int ExecutionOrder() const override { return TessmoveOrder::kCameraController; }
  void Start() override { KeepDistance(); }
  void LateUpdate() override;
};

}  // namespace Tessmove
