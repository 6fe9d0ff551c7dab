#include "toolkit/CTUtils.h"

#include "platform/ui/RectTransformUtility.h"

namespace {

const engine::Camera* OrMain(const engine::Camera* camera) { return camera ? camera : engine::Camera::main(); }

engine::Vector2 Flat(engine::Vector3 p) { return {p.x, p.y}; }

}  // namespace

engine::Vector2 CTUtils::World2Screen(engine::Vector3 wp, const engine::Camera* camera) {
  camera = OrMain(camera);
  return camera ? Flat(camera->WorldToScreenPoint(wp)) : engine::Vector2{};
}

engine::Vector3 CTUtils::Screen2World(engine::Vector3 sp, const engine::Camera* camera) {
  camera = OrMain(camera);
  return camera ? camera->ScreenToWorldPoint(sp) : engine::Vector3{};
}

engine::Vector2 CTUtils::World2Viewport(engine::Vector3 wp, const engine::Camera* camera) {
  camera = OrMain(camera);
  return camera ? Flat(camera->WorldToViewportPoint(wp)) : engine::Vector2{};
}

engine::Vector3 CTUtils::Viewport2World(engine::Vector3 vp, const engine::Camera* camera) {
  camera = OrMain(camera);
  return camera ? camera->ViewportToWorldPoint(vp) : engine::Vector3{};
}

engine::Vector2 CTUtils::Screen2Viewport(engine::Vector2 sp, const engine::Camera* camera) {
  camera = OrMain(camera);
  return camera ? Flat(camera->ScreenToViewportPoint({sp.x, sp.y, 0})) : engine::Vector2{};
}

engine::Vector2 CTUtils::Viewport2Screen(engine::Vector2 vp, const engine::Camera* camera) {
  camera = OrMain(camera);
  return camera ? Flat(camera->ViewportToScreenPoint({vp.x, vp.y, 0})) : engine::Vector2{};
}

engine::Vector2 CTUtils::Screen2UI(engine::Vector2 sp, const engine::ui::RectTransform* rect,
                                   const engine::Camera* camera) {
  engine::Vector2 local;
  if (!rect || !engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, sp, camera, local))
    return {};
  return local;
}

engine::Vector2 CTUtils::World2UI(bool isUIObj, engine::Vector3 wp, const engine::ui::RectTransform* rect,
                                  const engine::Camera* uiCamera, const engine::Camera* worldCamera) {
  worldCamera = OrMain(worldCamera);
  const engine::Vector2 screen = World2Screen(wp, isUIObj ? uiCamera : worldCamera);
  return Screen2UI(screen, rect, uiCamera);
}
