/*
 * Turns SDL events into presses, moves and releases of the engine's devices, keeping just enough
 * state to pair them. Handle converts window pixels to reference points with the viewport it is
 * given. Buttons go through Press and Release and keys through held_, so a release is passed on
 * only if its press was. Losing focus ends whatever is still down.
 */
#include "platform/render/WindowInput.h"

#include <algorithm>
#include <optional>

#include "platform/engine/Application.h"
#include "platform/ui/PointerDevice.h"

namespace engine::render {

namespace {

struct KeyBinding {
  SDL_Scancode scancode;
  KeyCode key;
};

constexpr KeyBinding kKeys[] = {
    {SDL_SCANCODE_A, KeyCode::A},         {SDL_SCANCODE_D, KeyCode::D},
    {SDL_SCANCODE_S, KeyCode::S},         {SDL_SCANCODE_SPACE, KeyCode::Space},
    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift}, {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
};

// Scancodes name key positions, so the bindings stay put when the keyboard layout changes. With
// nullopt, Handle ignores the key.
std::optional<KeyCode> KeyOf(SDL_Scancode scancode) {
  for (const KeyBinding& binding : kKeys)
    if (binding.scancode == scancode) return binding.key;
  return std::nullopt;
}

}  // namespace

void WindowInput::Handle(const SDL_Event& event, const Viewport& viewport) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // In a 540 by 960 window (scale 0.5, no bars) a click at (270, 240) becomes the point (540,
      // 1440).
      if (event.button.button == SDL_BUTTON_LEFT)
        Press(viewport.ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        Release(viewport.ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEMOTION:
      pointer_ = viewport.ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      DeviceInput::MovePointer(pointer_);
      if (pointerDown_) ui::PointerDevice::Move(pointer_);
      break;
    case SDL_MOUSEWHEEL: {
      // A wheel y of 1 gives a delta of -120, or 120 when flipped.
      float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      // Turning the wheel away shows what lies above: the content moves down.
      Vector2 delta{-static_cast<float>(event.wheel.x) * flip * kWheelStep,
                    -static_cast<float>(event.wheel.y) * flip * kWheelStep};
      ui::PointerDevice::Scroll(pointer_, delta);
      break;
    }
    case SDL_KEYDOWN:
      if (auto key = KeyOf(event.key.keysym.scancode); key && !event.key.repeat &&
                                                       std::find(held_.begin(), held_.end(), *key) == held_.end()) {
        held_.push_back(*key);
        DeviceInput::PressKey(*key);
      }
      break;
    case SDL_KEYUP:
      // A key that ReleaseEverything already let go is no longer in held_, so its late key-up is
      // dropped.
      if (auto key = KeyOf(event.key.keysym.scancode); key && std::find(held_.begin(), held_.end(), *key) != held_.end()) {
        std::erase(held_, *key);
        DeviceInput::ReleaseKey(*key);
      }
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseEverything();
      break;
    case SDL_QUIT:  // the close button of the (only) window, or the terminal's interrupt
      Application::RequestQuit();
      break;
    default:
      break;
  }
}

void WindowInput::Press(Vector2 screen) {
  pointer_ = screen;
  pointerDown_ = true;
  DeviceInput::PressPointer(screen);
  ui::PointerDevice::Press(screen);
}

void WindowInput::Release(Vector2 screen) {
  pointer_ = screen;
  if (!pointerDown_) return;
  pointerDown_ = false;
  // Moved first, so the button comes up at the release point: ReleasePointer takes no position.
  DeviceInput::MovePointer(screen);
  DeviceInput::ReleasePointer();
  ui::PointerDevice::Release(screen);
}

void WindowInput::ReleaseEverything() {
  for (KeyCode key : held_) DeviceInput::ReleaseKey(key);
  held_.clear();
  // A focus event carries no position, so the last known point serves.
  if (pointerDown_) Release(pointer_);
}

}  // namespace engine::render
