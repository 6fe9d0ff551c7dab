#pragma once
// One frame of the whole screen, in drawing order:
//   a camera pass for each enabled camera that draws on the screen (no target texture),
//     by depth, lower first: the world that camera sees and the root canvases of the
//     camera and world-space modes seen through it, by sorting order, then farther
//     before nearer, then in the order they were enabled (world items in hierarchy
//     order). A canvas whose camera does not draw on the screen goes with the main
//     camera's pass (or, without a main camera, with a pass of its own before the rest)
//   the overlay canvases on top, by sorting order, then in the order they were enabled

#include "platform/engine/Camera.h"
#include "platform/render/DrawList.h"

namespace engine::render {

// Fills out (cleared first) with the frame as the object tree stands.
void DrawFrame(DrawList& out);
// Fills out (cleared first) with what one camera sees: its pass alone, as it draws into
// a texture.
void DrawCameraView(const Camera& camera, DrawList& out);

}  // namespace engine::render
