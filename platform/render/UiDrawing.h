#pragma once
// The UI part of a frame: what a root canvas shows, in hierarchy order (a parent under
// its children, later siblings over earlier ones). Inactive objects and switched-off
// graphics are skipped; fully transparent graphics draw nothing.
//   Image  a filled rectangle in its colour; with a sprite, the sprite's placeholder
//          colour tinted by it and the sprite's name as a label; a fill amount below 1
//          fills that share of the width from the left
//   Text   its marked-up text, at its size and alignment, in its colour
//   Mask   clips its children to its rectangle (its own graphic is drawn unless
//          showMaskGraphic is off); a scroll view clips its content to its viewport
//   A selectable that is not interactable dims its own graphic, as a disabled widget looks.

#include "platform/render/DrawList.h"
#include "platform/render/ScreenMapping.h"
#include "platform/ui/Canvas.h"

namespace engine::render {

// The mapping of a root canvas's world onto the screen.
ScreenMapping CanvasMapping(ui::Canvas& root);

void DrawCanvas(ui::Canvas& root, DrawList& out);
// The same through a given mapping (a world-space canvas seen by the camera).
void DrawCanvas(ui::Canvas& root, const ScreenMapping& mapping, DrawList& out);

}  // namespace engine::render
