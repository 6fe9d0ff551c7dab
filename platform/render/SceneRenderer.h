#pragma once
// The object tree drawn into an SDL renderer's output: the frame's draw list made and
// painted, the reference screen fitted into the output. Shared by the window and the
// off-screen target.

#include <SDL.h>

#include "platform/engine/Camera.h"
#include "platform/engine/Textures.h"
#include "platform/render/DrawList.h"
#include "platform/render/Fonts.h"
#include "platform/render/FrameImage.h"
#include "platform/render/Painter.h"
#include "platform/render/Viewport.h"

namespace engine::render {

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), painter_(renderer, fonts) {}

  // Draws the tree as it stands over the main camera's background (shown at the
  // renderer's next present).
  void Draw();
  // The pixels the last Draw left in the output.
  FrameImage Capture() const;
  // Draws what the camera sees into the texture (its screen fitted into the texture),
  // through a render target of the same renderer; false when the renderer has none.
  bool DrawCamera(const Camera& camera, RenderTexture& texture);
  // The reference screen in the output.
  Viewport viewport() const;
  const DrawList& lastDrawList() const { return list_; }

 private:
  SDL_Renderer* renderer_;
  Painter painter_;
  DrawList list_;
};

}  // namespace engine::render
