#pragma once
// The window's events as the engine's input, between frames (as tests inject theirs):
//   left button press, motion, release  the device pointer (DeviceInput) and the UI's
//                                       pointer (PointerDevice) at the same screen point
//   wheel                               a scroll of the UI under the pointer
//   keys A, D, S, Space, left Shift     the engine's key state (key repeats ignored)
//   the close button                    the app's quit request (Application::RequestQuit)
//   focus lost                          every held key and the pointer are released, so
//                                       nothing stays pressed while the window is away
// Points outside the reference screen (on the bars) reach the input as they are.

#include <SDL.h>

#include <vector>

#include "platform/engine/DeviceInput.h"
#include "platform/render/Viewport.h"

namespace engine::render {

class WindowInput {
 public:
  // Reference screen units a wheel step scrolls.
  static constexpr float kWheelStep = 120;

  void Handle(const SDL_Event& event, const Viewport& viewport);

 private:
  void Press(Vector2 screen);
  void Release(Vector2 screen);
  void ReleaseEverything();

  std::vector<KeyCode> held_;
  bool pointerDown_ = false;
  Vector2 pointer_;
};

}  // namespace engine::render
