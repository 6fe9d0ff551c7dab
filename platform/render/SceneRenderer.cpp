/*
 * Connects the scene to the painter: a draw list is built from the object tree or from one
 * camera's view, fitted to the output's size and painted. Drawing a camera borrows the same
 * renderer and painter through a temporary target texture, then copies the pixels back. Capture
 * reads whatever the renderer's current target holds.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <vector>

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
  const Camera* main = Camera::main();
  // Without a main camera the painter's own background colour is used.
  painter_.Paint(list_, viewport(), main ? main->backgroundColor : Painter::kBackground);
}

bool SceneRenderer::DrawCamera(const Camera& camera, RenderTexture& texture) {
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, texture.width(),
                                          texture.height());
  if (!target) return false;
  // Remembered so that the caller's target is bound again at the end, whether or not drawing
  // worked.
  SDL_Texture* before = SDL_GetRenderTarget(renderer_);
  bool drawn = SDL_SetRenderTarget(renderer_, target) == 0;
  if (drawn) {
    // A list of its own, so lastDrawList still shows the last Draw.
    DrawList list;
    DrawCameraView(camera, list);
    painter_.Paint(list, Viewport::Fit(texture.width(), texture.height(), camera.screenSize), camera.backgroundColor);
    // Rows from the top as SDL reads them, from the bottom as the texture keeps them.
    const int pitch = texture.width() * 4;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(texture.height()));
    drawn = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rows.data(), pitch) == 0;
    texture.Create();
    // Flips the rows: with a height of 4, row 0 read goes to row 3 of the texture. A failed read
    // copies nothing.
    for (int y = 0; drawn && y < texture.height(); ++y)
      std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(y) * pitch, pitch,
                  texture.rgba().begin() + static_cast<std::ptrdiff_t>(texture.height() - 1 - y) * pitch);
  }
  SDL_SetRenderTarget(renderer_, before);
  SDL_DestroyTexture(target);
  return drawn;
}

FrameImage SceneRenderer::Capture() const {
  FrameImage image;
  SDL_GetRendererOutputSize(renderer_, &image.width, &image.height);
  if (image.empty()) return {};
  image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
  // A failed read returns an empty image rather than one of unwritten pixels.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) != 0)
    return {};
  return image;
}

}  // namespace engine::render
