#pragma once
// The object tree drawn by SDL's software renderer into memory: the window's drawing
// without a window or a display, for benchmarks.

#include <memory>
#include <string>

#include "platform/render/FontFile.h"
#include "platform/render/FrameImage.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::render {

class FontSession;
class SceneRenderer;

class OffscreenRenderer {
 public:
  OffscreenRenderer(int width, int height, const std::string& fontFile = kDefaultFontFile);
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;
  ~OffscreenRenderer();

  // Why it cannot draw (no font, no memory); empty when it can.
  const std::string& error() const { return error_; }
  // Both do nothing while there is an error.
  void Draw();
  FrameImage Capture() const;

 private:
  std::string error_;
  std::unique_ptr<FontSession> fonts_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace engine::render
