#include "platform/render/OffscreenRenderer.h"

#include <SDL.h>

#include "platform/render/Fonts.h"
#include "platform/render/SceneRenderer.h"

namespace engine::render {

OffscreenRenderer::OffscreenRenderer(int width, int height, const std::string& fontFile) {
  fonts_ = FontSession::Open(fontFile, error_);
  if (!fonts_) return;
  // The pixel format of a window on a 24-bit display, which the software renderer blends
  // on its fast path (other 32-bit formats take a much slower per-pixel one).
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  if (renderer_)
    scene_ = std::make_unique<SceneRenderer>(renderer_, fonts_->fonts());
  else
    error_ = std::string("no software renderer: ") + SDL_GetError();
}

OffscreenRenderer::~OffscreenRenderer() {
  scene_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Draw() {
  if (scene_) scene_->Draw();
}

FrameImage OffscreenRenderer::Capture() const { return scene_ ? scene_->Capture() : FrameImage{}; }

}  // namespace engine::render
