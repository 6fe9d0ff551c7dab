#include "platform/render/FrameDrawing.h"

#include <algorithm>
#include <vector>

#include "platform/render/UiDrawing.h"
#include "platform/ui/Canvas.h"

namespace engine::render {

namespace {

// A run of commands drawn as one piece of the camera pass.
struct DepthItem {
  int sortingOrder = 0;
  float distance = 0;
  std::size_t begin = 0, end = 0;
};

std::vector<ui::Canvas*> RootCanvases() {
  std::vector<ui::Canvas*> roots;
  for (ui::Canvas* c : ui::Canvas::EnabledCanvases())
    if (c->isRootCanvas()) roots.push_back(c);
  return roots;
}

void AppendSorted(std::vector<DepthItem>& items, const DrawList& scratch, DrawList& out) {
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

  DrawList scratch;
  std::vector<DepthItem> cameraPass;
  for (ui::Canvas* canvas : roots) {
    if (canvas->renderMode == ui::RenderMode::ScreenSpaceOverlay) continue;
    DepthItem item{canvas->sortingOrder, 0, scratch.size(), 0};
    DrawCanvas(*canvas, scratch);
    item.end = scratch.size();
    cameraPass.push_back(item);
  }
  AppendSorted(cameraPass, scratch, out);

  std::vector<ui::Canvas*> overlays;
  for (ui::Canvas* canvas : roots)
    if (canvas->renderMode == ui::RenderMode::ScreenSpaceOverlay) overlays.push_back(canvas);
  std::stable_sort(overlays.begin(), overlays.end(),
                   [](ui::Canvas* a, ui::Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (ui::Canvas* canvas : overlays) DrawCanvas(*canvas, out);
}

}  // namespace engine::render
