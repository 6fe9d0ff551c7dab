#pragma once
// Taps on 2D colliders. In the frame a press of the device pointer is seen (the mouse's
// button 0 goes down), the engine looks through the main camera at the press's screen
// point: when no UI element lies under it and a 2D collider does (the one a point query
// finds, Physics2D::Raycast with no direction), every active and enabled
// IColliderTapHandler on that collider's object hears OnMouseDown, before the game's
// updates of the frame. A press over the UI, or with no main camera, reaches no collider.

namespace engine {

class IColliderTapHandler {
 public:
  virtual ~IColliderTapHandler() = default;
  virtual void OnMouseDown() = 0;
};

struct ColliderTaps {
  // The frame's tap, if any; the engine calls it once per frame.
  static void Dispatch();
};

}  // namespace engine
