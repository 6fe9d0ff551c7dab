#include "platform/render/SceneRenderer.h"

#include "platform/render/FrameDrawing.h"
#include "platform/ui/Canvas.h"

namespace engine::render {

Viewport SceneRenderer::viewport() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return Viewport::Fit(width, height, ui::Canvas::kScreenSize);
}

void SceneRenderer::Draw() {
  DrawFrame(list_);
  painter_.Paint(list_, viewport());
}

FrameImage SceneRenderer::Capture() const {
  FrameImage image;
  SDL_GetRendererOutputSize(renderer_, &image.width, &image.height);
  if (image.empty()) return {};
  image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) != 0)
    return {};
  return image;
}

}  // namespace engine::render
