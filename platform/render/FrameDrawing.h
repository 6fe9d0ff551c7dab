#pragma once
// One frame of the whole screen, in drawing order:
//   the camera pass: the world the main camera sees, and the root canvases of the
//     camera and world-space modes, by sorting order, then farther before nearer, then
//     in the order they were enabled (world items in hierarchy order)
//   the overlay canvases on top, by sorting order, then in the order they were enabled

#include "platform/render/DrawList.h"

namespace engine::render {

// Fills out (cleared first) with the frame as the object tree stands.
void DrawFrame(DrawList& out);

}  // namespace engine::render
