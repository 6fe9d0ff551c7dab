/*
 * Converts points by handing each camera call as a lambda to Through, which settles the camera
 * first. The two UI conversions end in RectTransformUtility instead: World2UI first makes a screen
 * point with World2Screen, then Screen2UI turns it into a point local to the rectangle.
 */
#include "toolkit/CTUtils.h"

#include "platform/ui/RectTransformUtility.h"

namespace {

engine::Vector2 Flat(engine::Vector3 p) { return {p.x, p.y}; }

// convert(camera) through the camera, the main one when null; the zero point
// when there is no camera at all.
template <class Convert>
auto Through(const engine::Camera* camera, Convert convert) -> decltype(convert(*camera)) {
  if (!camera) camera = engine::Camera::main();
  // The result type follows the lambda, so one helper serves two- and three-component points; the
  // call inside decltype is never executed, so a null camera is not dereferenced there.
  return camera ? convert(*camera) : decltype(convert(*camera)){};
}

}  // namespace

engine::Vector2 CTUtils::World2Screen(engine::Vector3 wp, const engine::Camera* camera) {
  return Through(camera, [&](const engine::Camera& c) { return Flat(c.WorldToScreenPoint(wp)); });
}

engine::Vector3 CTUtils::Screen2World(engine::Vector3 sp, const engine::Camera* camera) {
  return Through(camera, [&](const engine::Camera& c) { return c.ScreenToWorldPoint(sp); });
}

engine::Vector2 CTUtils::World2Viewport(engine::Vector3 wp, const engine::Camera* camera) {
  return Through(camera, [&](const engine::Camera& c) { return Flat(c.WorldToViewportPoint(wp)); });
}

engine::Vector3 CTUtils::Viewport2World(engine::Vector3 vp, const engine::Camera* camera) {
  return Through(camera, [&](const engine::Camera& c) { return c.ViewportToWorldPoint(vp); });
}

engine::Vector2 CTUtils::Screen2Viewport(engine::Vector2 sp, const engine::Camera* camera) {
  return Through(camera, [&](const engine::Camera& c) { return Flat(c.ScreenToViewportPoint({sp.x, sp.y, 0})); });
}

engine::Vector2 CTUtils::Viewport2Screen(engine::Vector2 vp, const engine::Camera* camera) {
  return Through(camera, [&](const engine::Camera& c) { return Flat(c.ViewportToScreenPoint({vp.x, vp.y, 0})); });
}

engine::Vector2 CTUtils::Screen2UI(engine::Vector2 sp, const engine::ui::RectTransform* rect,
                                   const engine::Camera* camera) {
  engine::Vector2 local;
  // The null test comes first because rect is dereferenced in the call; on a failed projection
  // local is dropped for the zero point.
  if (!rect || !engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, sp, camera, local))
    return {};
  return local;
}

engine::Vector2 CTUtils::World2UI(bool isUIObj, engine::Vector3 wp, const engine::ui::RectTransform* rect,
                                  const engine::Camera* uiCamera, const engine::Camera* worldCamera) {
  // A null camera is the main one for the world point, whichever camera sees it.
  const engine::Vector2 screen = World2Screen(wp, isUIObj ? uiCamera : worldCamera);
  // uiCamera goes on unchanged, so a null one is still null for the rectangle even where
  // World2Screen used the main camera.
  return Screen2UI(screen, rect, uiCamera);
}
