#pragma once
// Keys and the pointer as the device reports them, injected by tests and the headless
// driver (a window turns its mouse and keys into the same calls). A press or release
// injected during frame n is seen from frame n + 1 on: GetKeyDown and GetKeyUp hold
// for that one frame, GetKey from the press's frame until the release's frame. The
// pointer is one mouse: its button 0 is also the key Mouse0.

#include <string_view>

#include "platform/engine/Math.h"

namespace engine {

// Escape is the device's back button. Mouse0 stays last: it sizes the key table.
enum class KeyCode { A, D, S, Space, LeftShift, Escape, Mouse0 };

struct DeviceInput {
  // Injection.
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  static void MovePointer(Vector2 screen);
  // Moves the pointer to the screen point and presses button 0 there.
  static void PressPointer(Vector2 screen);
  static void ReleasePointer();

  // Reading.
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  // -1 while only A is held, +1 while only D is held, else 0.
  static float GetAxisRaw(std::string_view axis);

  // Forgets every key and the pointer (the engine's reset).
  static void Clear();
};

}  // namespace engine
