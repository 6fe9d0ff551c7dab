/*
 * Builds the list of what a frame draws, where later entries cover earlier ones. DrawFrame makes
 * one pass for each screen camera by depth, preceded by a pass without a camera when the main
 * camera is not on the screen, and puts the overlay canvases on top. DrawCameraView makes the pass
 * of a single camera, without overlays. Each pass draws into a scratch list first and copies it
 * out sorted.
 */
#include "platform/render/FrameDrawing.h"

#include <algorithm>
#include <vector>

#include "platform/render/UiDrawing.h"
#include "platform/render/WorldDrawing.h"
#include "platform/ui/Canvas.h"

namespace engine::render {

namespace {

std::vector<ui::Canvas*> RootCanvases() {
  std::vector<ui::Canvas*> roots;
  for (ui::Canvas* c : ui::Canvas::EnabledCanvases())
    if (c->isRootCanvas()) roots.push_back(c);
  return roots;
}

bool IsOverlay(const ui::Canvas* canvas) { return canvas->renderMode == ui::RenderMode::ScreenSpaceOverlay; }

bool DrawsOnScreen(const Camera* camera) { return camera && camera->isActiveAndEnabled() && !camera->targetTexture; }

// The cameras that draw on the screen, by depth (equal depths in the order they were enabled).
std::vector<const Camera*> ScreenCameras() {
  std::vector<const Camera*> cameras;
  for (const Camera* c : Camera::allCameras())
    if (DrawsOnScreen(c)) cameras.push_back(c);
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

// Whether the canvas is seen through camera (null: the pass of canvases nobody sees).
bool SeenThrough(ui::Canvas& canvas, const Camera* camera, const Camera* main) {
  // A canvas whose own camera is missing or off the screen falls to the main camera's pass, or to
  // the null pass when main is null. The second test lets DrawCameraView show the canvases of an
  // off-screen camera.
  const Camera* own = canvas.camera();
  if (own && (DrawsOnScreen(own) || own == camera)) return own == camera;
  return camera == main;
}

// A camera's pass: the world it sees and the canvases that stand in it.
void DrawPass(const Camera* camera, const Camera* main, const std::vector<ui::Canvas*>& roots, DrawList& out) {
  float eyeZ = camera ? camera->transform().position().z : 0;
  DrawList scratch;
  std::vector<DepthItem> items;
  if (camera) DrawWorld(*camera, scratch, items);
  for (ui::Canvas* canvas : roots) {
    if (IsOverlay(canvas) || !SeenThrough(*canvas, camera, main)) continue;
    // The item marks a range of scratch; its end is known only after the canvas is drawn. With the
    // eye at z -10, a canvas at z 5 has distance 15.
    DepthItem item{canvas->sortingOrder, canvas->transform().position().z - eyeZ, scratch.size(), 0};
    if (canvas->renderMode == ui::RenderMode::WorldSpace && camera)
      DrawCanvas(*canvas, CameraMapping(*camera), scratch);
    else
      DrawCanvas(*canvas, scratch);
    item.end = scratch.size();
    items.push_back(item);
  }
  // Within a sorting order the farther item comes first, so nearer ones cover it; on a tie the
  // world's items stay before the canvases.
  std::stable_sort(items.begin(), items.end(), [](const DepthItem& a, const DepthItem& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.distance > b.distance;
  });
  for (const DepthItem& item : items)
    out.insert(out.end(), scratch.begin() + static_cast<std::ptrdiff_t>(item.begin),
               scratch.begin() + static_cast<std::ptrdiff_t>(item.end));
}

}  // namespace

void DrawFrame(DrawList& out) {
  out.clear();
  std::vector<ui::Canvas*> roots = RootCanvases();
  const Camera* main = Camera::main();
  if (!DrawsOnScreen(main)) {
    // Null makes SeenThrough match the leftover canvases to the pass below and to no camera's
    // pass.
    main = nullptr;
    DrawPass(nullptr, nullptr, roots, out);  // the canvases no camera sees
  }
  for (const Camera* camera : ScreenCameras()) DrawPass(camera, main, roots, out);
  std::vector<ui::Canvas*> overlays;
  std::copy_if(roots.begin(), roots.end(), std::back_inserter(overlays), IsOverlay);
  std::stable_sort(overlays.begin(), overlays.end(),
                   [](ui::Canvas* a, ui::Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (ui::Canvas* canvas : overlays) DrawCanvas(*canvas, out);
}

void DrawCameraView(const Camera& camera, DrawList& out) {
  out.clear();
  const Camera* main = Camera::main();
  // With another camera than the main one, main is passed as null, so only canvases assigned to
  // this camera are drawn.
  DrawPass(&camera, main == &camera ? main : nullptr, RootCanvases(), out);
}

}  // namespace engine::render
