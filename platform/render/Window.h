#pragma once
// The game in a desktop window: SDL2 draws the object tree (see FrameDrawing.h) into a
// resizable window in which the portrait reference screen is fitted, and the window's
// mouse and keys become the engine's input (see WindowInput.h). Opening needs a display
// and the font; without either, Open says why and the app runs headless.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/FontFile.h"
#include "platform/render/FrameImage.h"
#include "platform/render/Viewport.h"

namespace engine::render {

struct WindowOptions {
  std::string title = "Brindlewick";
  int width = 540, height = 960;  // half the reference screen
  std::string fontFile = kDefaultFontFile;
  // SDL's software renderer instead of the best the machine offers, shown without OpenGL.
  bool softwareRenderer = false;
};

class GameWindow {
 public:
  // Opens the window; null, with the reason in error, when it cannot.
  static std::unique_ptr<GameWindow> Open(const WindowOptions& options, std::string& error);
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;
  ~GameWindow();

  // Takes what happened in the window since the last call, without waiting.
  void HandleEvents();
  // Draws the tree as it stands; Show puts it on the screen.
  void Draw();
  void Show();
  // The pixels of the last Draw (read before Show).
  FrameImage Capture() const;

  // The reference screen in the window, for points the mouse gives.
  Viewport viewport() const;
  std::uint32_t windowId() const;

 private:
  struct Parts;
  explicit GameWindow(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> parts_;
};

}  // namespace engine::render
