#include "platform/render/FrameDrawing.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Camera.h"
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

// The camera pass: the world and the canvases that stand in it.
void DrawCameraPass(const std::vector<ui::Canvas*>& roots, DrawList& out) {
  const Camera* camera = Camera::main();
  float eyeZ = camera ? camera->transform().position().z : 0;
  DrawList scratch;
  std::vector<DepthItem> items;
  if (camera) DrawWorld(*camera, scratch, items);
  for (ui::Canvas* canvas : roots) {
    if (IsOverlay(canvas)) continue;
    DepthItem item{canvas->sortingOrder, canvas->transform().position().z - eyeZ, scratch.size(), 0};
    if (canvas->renderMode == ui::RenderMode::WorldSpace && camera)
      DrawCanvas(*canvas, CameraMapping(*camera), scratch);
    else
      DrawCanvas(*canvas, scratch);
    item.end = scratch.size();
    items.push_back(item);
  }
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
  DrawCameraPass(roots, out);
  std::vector<ui::Canvas*> overlays;
  std::copy_if(roots.begin(), roots.end(), std::back_inserter(overlays), IsOverlay);
  std::stable_sort(overlays.begin(), overlays.end(),
                   [](ui::Canvas* a, ui::Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (ui::Canvas* canvas : overlays) DrawCanvas(*canvas, out);
}

}  // namespace engine::render
