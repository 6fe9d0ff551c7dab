#pragma once
// The world as a camera sees it (its orthographic size, position and turn, the layers of
// its culling mask), each object one depth item at its distance in front of the camera:
//   sprite renderer   a box one world unit square scaled by the object, in the sprite's
//                     placeholder colour tinted by the renderer's colour, with the
//                     sprite's name as a label
//   2D collider       the outline of its box (a capsule's bounding box) with the object's
//                     name: green for solid bodies, yellow for triggers
//   3D collider       the outline a sphere or a turned box shows the camera, with the
//                     object's name: green for solid ones, yellow for triggers
//   particle system   a marker while it plays; a trail renderer a marker in its start colour
// Objects under a canvas are the UI's, drawn with their canvas.

#include <cstddef>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/ScreenMapping.h"

namespace engine::render {

// A run of commands drawn as one piece of the camera pass.
struct DepthItem {
  int sortingOrder = 0;
  float distance = 0;
  std::size_t begin = 0, end = 0;
};

ScreenMapping CameraMapping(const Camera& camera);

// Appends each object's commands to out and its item to items.
void DrawWorld(const Camera& camera, DrawList& out, std::vector<DepthItem>& items);

}  // namespace engine::render
