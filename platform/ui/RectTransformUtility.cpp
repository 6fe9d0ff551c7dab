/*
 * Turns a screen point into a world point at the rectangle's depth, through the given camera or
 * else the nearest canvas at or above the object, then into local units by undoing the rectangle's
 * position and scale.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/ui/Canvas.h"

namespace engine::ui {

namespace {

Canvas* CanvasAbove(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}

}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector3& world) {
  world = {};
  float planeZ = rect.position().z;
  if (camera) {
    if (!camera->CanProject()) return false;
    // The third component is the plane's distance from the camera along z: a plane at 5 and a
    // camera at -10 give 15.
    world = camera->ScreenToWorldPoint({screen.x, screen.y, planeZ - camera->transform().position().z});
    return true;
  }
  Canvas* canvas = CanvasAbove(rect.gameObject());
  if (!canvas) return false;
  Vector3 onCanvas = canvas->ScreenToWorld(screen);
  world = {onCanvas.x, onCanvas.y, planeZ};
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
  local = {};
  Vector3 scale = rect.lossyScale();
  Vector3 world;
  // Zero scale is refused first, as both axes are divided by it below.
  if (scale.x == 0 || scale.y == 0 || !ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
  Vector3 d = world - rect.position();
  local = {d.x / scale.x, d.y / scale.y};
  return true;
}

}  // namespace engine::ui
