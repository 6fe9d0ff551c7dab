#include "platform/render/Window.h"

#include <SDL.h>

#include <string_view>

#include "platform/render/Fonts.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/WindowInput.h"
#include "platform/ui/Canvas.h"

namespace engine::render {

namespace {

bool IsSet(const char* name) {
  const char* value = SDL_getenv(name);
  return value && *value;
}

// A desktop session names its display; without one (and without a video driver asked
// for by name) there is nothing to open a window on.
bool HasDisplay() { return IsSet("SDL_VIDEODRIVER") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

// SDL falls back to drivers that show nothing when it finds no display; those count as
// a display only when asked for by name (SDL_VIDEODRIVER).
bool IsDisplay(const char* driver) {
  std::string_view name = driver ? driver : "";
  if (name != "offscreen" && name != "dummy") return !name.empty();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked && name == asked;
}

// SDL's video, with the display's libraries it loads, stays up from the first window to
// the end of the process: stopping it unloads those libraries with memory they still hold.
bool StartVideo(std::string& error) {
  static bool started = false;
  if (!started && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return false;
  }
  started = true;
  return true;
}

}  // namespace

// Made in the order below and torn down in the reverse one.
struct GameWindow::Parts {
  std::unique_ptr<FontSession> fonts;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SceneRenderer> scene;
  WindowInput input;

  Parts() = default;
  Parts(const Parts&) = delete;
  Parts& operator=(const Parts&) = delete;
  ~Parts() {
    if (scene) CameraRendering::SetRenderer({});
    scene.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
};

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options, std::string& error) {
  auto parts = std::make_unique<Parts>();
  parts->fonts = FontSession::Open(options.fontFile, error);
  if (!parts->fonts) return nullptr;
  if (!HasDisplay()) {
    error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
  if (!StartVideo(error)) return nullptr;
  if (!IsDisplay(SDL_GetCurrentVideoDriver())) {
    error = std::string("no display: SDL found only its ") + SDL_GetCurrentVideoDriver() + " driver";
    return nullptr;
  }
  parts->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height, SDL_WINDOW_RESIZABLE);
  if (!parts->window) {
    error = std::string("the window does not open: ") + SDL_GetError();
    return nullptr;
  }
  // The software renderer puts its pixels in the window without OpenGL too, so asking for
  // it loads no GL driver (nor the driver's threads).
  if (options.softwareRenderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Uint32 flags = options.softwareRenderer ? SDL_RENDERER_SOFTWARE : 0;
  parts->renderer = SDL_CreateRenderer(parts->window, -1, flags);
  if (!parts->renderer && !options.softwareRenderer) parts->renderer = SDL_CreateRenderer(parts->window, -1, SDL_RENDERER_SOFTWARE);
  if (!parts->renderer) {
    error = std::string("the window has no renderer: ") + SDL_GetError();
    return nullptr;
  }
  parts->scene = std::make_unique<SceneRenderer>(parts->renderer, parts->fonts->fonts());
  // Cameras with a target texture draw through the window's renderer while it is open.
  SceneRenderer* scene = parts->scene.get();
  CameraRendering::SetRenderer([scene](const Camera& camera, RenderTexture& texture) {
    return scene->DrawCamera(camera, texture);
  });
  return std::unique_ptr<GameWindow>(new GameWindow(std::move(parts)));
}

GameWindow::GameWindow(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

GameWindow::~GameWindow() = default;

Viewport GameWindow::viewport() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(parts_->window, &width, &height);
  return Viewport::Fit(width, height, ui::Canvas::kScreenSize);
}

std::uint32_t GameWindow::windowId() const { return SDL_GetWindowID(parts_->window); }

void GameWindow::HandleEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) parts_->input.Handle(event, viewport());
}

void GameWindow::Draw() { parts_->scene->Draw(); }

void GameWindow::Show() { SDL_RenderPresent(parts_->renderer); }

FrameImage GameWindow::Capture() const { return parts_->scene->Capture(); }

}  // namespace engine::render
