#pragma once
// Conversions between world, screen, viewport and UI-local points. A null camera
// means the main camera, except for the UI rectangle's camera of Screen2UI and
// World2UI, which is passed on as it is (null: an overlay canvas). Without any
// camera a world point has no screen point and reads (0, 0).

#include "platform/engine/Camera.h"
#include "platform/engine/Math.h"
#include "platform/ui/RectTransform.h"

class CTUtils {
 public:
  static engine::Vector2 World2Screen(engine::Vector3 wp, const engine::Camera* camera = nullptr);
  // The world point at the screen point, sp.z in front of the camera.
  static engine::Vector3 Screen2World(engine::Vector3 sp, const engine::Camera* camera = nullptr);
  static engine::Vector2 World2Viewport(engine::Vector3 wp, const engine::Camera* camera = nullptr);
  static engine::Vector3 Viewport2World(engine::Vector3 vp, const engine::Camera* camera = nullptr);
  // Of a point taken at depth 0.
  static engine::Vector2 Screen2Viewport(engine::Vector2 sp, const engine::Camera* camera = nullptr);
  static engine::Vector2 Viewport2Screen(engine::Vector2 vp, const engine::Camera* camera = nullptr);
  // The local point of a screen point in rect; (0, 0) when it cannot be projected.
  static engine::Vector2 Screen2UI(engine::Vector2 sp, const engine::ui::RectTransform* rect,
                                   const engine::Camera* camera);
  // The local point in rect of a world point, seen through uiCamera when it is a
  // point of the UI (isUIObj) and through worldCamera (the main one when null) otherwise.
  static engine::Vector2 World2UI(bool isUIObj, engine::Vector3 wp, const engine::ui::RectTransform* rect,
                                  const engine::Camera* uiCamera, const engine::Camera* worldCamera = nullptr);
};
