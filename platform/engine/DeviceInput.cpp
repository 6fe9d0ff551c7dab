#include "platform/engine/DeviceInput.h"

#include <algorithm>
#include <array>

#include "platform/engine/Time.h"

namespace engine {

namespace {

// The frames of a key's last press and release, as seen by the game (the frame after
// the injection); -1 for never.
struct KeyState {
  long long pressFrame = -1;
  long long releaseFrame = -1;
};

constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Mouse0) + 1;

struct DeviceState {
  std::array<KeyState, kKeyCount> keys;
  Vector2 pointer;
};

DeviceState& State() {
  static DeviceState state;
  return state;
}

KeyState& Key(KeyCode key) { return State().keys[static_cast<std::size_t>(key)]; }
long long SeenFrame() { return Time::frameCount() + 1; }

bool IsUnreleased(const KeyState& k) { return k.pressFrame >= 0 && k.releaseFrame < k.pressFrame; }

bool IsHeld(const KeyState& k) {
  long long now = Time::frameCount();
  return k.pressFrame >= 0 && k.pressFrame <= now && (k.releaseFrame < k.pressFrame || k.releaseFrame > now);
}

}  // namespace

// A release injected in the same gap between frames as its press is seen one frame
// after it, so a quick tap still shows its press, hold and release.
void DeviceInput::PressKey(KeyCode key) {
  KeyState& k = Key(key);
  if (!IsUnreleased(k)) k.pressFrame = std::max(SeenFrame(), k.releaseFrame + 1);
}

void DeviceInput::ReleaseKey(KeyCode key) {
  KeyState& k = Key(key);
  if (IsUnreleased(k)) k.releaseFrame = std::max(SeenFrame(), k.pressFrame + 1);
}

void DeviceInput::MovePointer(Vector2 screen) { State().pointer = screen; }

void DeviceInput::PressPointer(Vector2 screen) {
  MovePointer(screen);
  PressKey(KeyCode::Mouse0);
}

void DeviceInput::ReleasePointer() { ReleaseKey(KeyCode::Mouse0); }

bool DeviceInput::GetKey(KeyCode key) { return IsHeld(Key(key)); }
bool DeviceInput::GetKeyDown(KeyCode key) { return Key(key).pressFrame == Time::frameCount(); }
bool DeviceInput::GetKeyUp(KeyCode key) {
  const KeyState& k = Key(key);
  return k.releaseFrame == Time::frameCount() && k.releaseFrame > k.pressFrame;
}

bool DeviceInput::GetMouseButton(int button) { return button == 0 && GetKey(KeyCode::Mouse0); }
bool DeviceInput::GetMouseButtonDown(int button) { return button == 0 && GetKeyDown(KeyCode::Mouse0); }
bool DeviceInput::GetMouseButtonUp(int button) { return button == 0 && GetKeyUp(KeyCode::Mouse0); }
Vector2 DeviceInput::mousePosition() { return State().pointer; }

float DeviceInput::GetAxisRaw(std::string_view axis) {
  if (axis != "Horizontal") return 0;
  return (GetKey(KeyCode::D) ? 1.0f : 0.0f) - (GetKey(KeyCode::A) ? 1.0f : 0.0f);
}

void DeviceInput::Clear() { State() = {}; }

}  // namespace engine
