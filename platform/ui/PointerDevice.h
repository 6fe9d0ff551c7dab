#pragma once
// The player's pointer on the UI (a window's mouse), at screen points: it turns presses,
// moves, releases and wheel turns into the same pointer events the tests inject.
//   press    pointer down on the topmost object under the point (Input::RaycastAll)
//   move     while pressed: once the pointer is kDragThreshold away from the press, the
//            drag handler above the pressed object begins a drag, and every move drags
//            it by the pointer's movement; a press that a drag took gives no click
//   release  pointer up to what took the press, a click when the pointer is still on
//            the object that takes clicks there, and the end of a drag
//   scroll   a wheel turn drags the drag handler under the pointer at once (begin, one
//            move by the wheel's movement, end)
// Nothing under the point, nothing happens on the UI; the device pointer itself
// (DeviceInput) is the window's to set.

#include "platform/engine/Math.h"

namespace engine::ui {

struct PointerDevice {
  // Screen units a pressed pointer moves before a drag begins.
  static constexpr float kDragThreshold = 10;

  static void Press(Vector2 screen);
  static void Move(Vector2 screen);
  static void Release(Vector2 screen);
  static void Scroll(Vector2 screen, Vector2 delta);
  // True between a press and its release.
  static bool isPressed();
};

}  // namespace engine::ui
