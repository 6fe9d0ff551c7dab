#pragma once
// A test with the game's window open on the display: the test command runs these under
// Xvfb (and sets BRINDLEWICK_REQUIRE_DISPLAY, so a missing display fails them there);
// elsewhere, without a display, they are skipped. Events are posted to the window's own
// queue, so they take the path the player's mouse and keys take.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Window.h"
#include "platform/ui/RectTransform.h"

namespace rendertest {

inline bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
}

class InWindow : public testing::Test {
 protected:
  void SetUp() override {
    if (!HasDisplay()) {
      if (std::getenv("BRINDLEWICK_REQUIRE_DISPLAY")) FAIL() << "no display: the render tests run under Xvfb";
      GTEST_SKIP() << "no display (the test command runs these under Xvfb)";
    }
    engine::render::WindowOptions options;
    options.softwareRenderer = true;
    std::string error;
    window = engine::render::GameWindow::Open(options, error);
    ASSERT_TRUE(window) << error;
    window->HandleEvents();  // what the display says of the new window
  }
  void TearDown() override { window.reset(); }

  // One frame as the app runs it: the window's events, the engine, the drawing.
  void Frame() {
    window->HandleEvents();
    runner.Step();
    window->Draw();
    window->Show();
  }
  engine::render::FrameImage Shot() {
    window->Draw();
    return window->Capture();
  }

  SDL_Point WindowPoint(engine::Vector2 screen) const {
    engine::render::Viewport v = window->viewport();
    return {static_cast<int>(v.WindowX(screen.x)), static_cast<int>(v.WindowY(screen.y))};
  }

  void PostButton(Uint32 type, engine::Vector2 screen) {
    SDL_Point p = WindowPoint(screen);
    SDL_Event e{};
    e.button = {type, SDL_GetTicks(), window->windowId(), 0, SDL_BUTTON_LEFT,
                static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED), 1, 0, p.x, p.y};
    SDL_PushEvent(&e);
  }
  void PostMotion(engine::Vector2 screen) {
    SDL_Point p = WindowPoint(screen);
    SDL_Event e{};
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.windowID = window->windowId();
    e.motion.x = p.x;
    e.motion.y = p.y;
    SDL_PushEvent(&e);
  }
  void Tap(engine::Vector2 screen) {
    PostMotion(screen);
    PostButton(SDL_MOUSEBUTTONDOWN, screen);
    PostButton(SDL_MOUSEBUTTONUP, screen);
  }
  void PostWheel(int y) {
    SDL_Event e{};
    e.wheel.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = window->windowId();
    e.wheel.y = y;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
  }
  void PostKey(Uint32 type, SDL_Scancode scancode) {
    SDL_Event e{};
    e.key.type = type;
    e.key.windowID = window->windowId();
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    SDL_PushEvent(&e);
  }
  void PostWindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.window.type = SDL_WINDOWEVENT;
    e.window.windowID = window->windowId();
    e.window.event = static_cast<Uint8>(id);
    SDL_PushEvent(&e);
  }
  void PostQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  }

  engine::Runner runner;
  std::unique_ptr<engine::render::GameWindow> window;
};

// The screen rectangle of the UI object at path, as the main camera shows it.
inline engine::ui::Rect ScreenRect(const std::string& path) {
  engine::GameObject* object = engine::GameObject::Find(path);
  EXPECT_NE(object, nullptr) << path;
  if (!object) return {};
  const engine::ui::Rect world = engine::ui::GetRectTransform(object)->worldRect();
  const engine::Camera* camera = engine::Camera::main();
  const engine::Vector3 a = camera->WorldToScreenPoint({world.xMin(), world.yMin(), 0});
  const engine::Vector3 b = camera->WorldToScreenPoint({world.xMax(), world.yMax(), 0});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

inline engine::Vector2 ScreenCentre(const std::string& path) { return ScreenRect(path).center(); }

}  // namespace rendertest
