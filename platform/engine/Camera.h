#pragma once
// Cameras: an orthographic view of the 2D field. The camera looks along +z from its
// object's world position; its view is 2 x orthographicSize world units high, as wide
// as the screen's aspect gives, and covers the screen of screenSize pixels.
//
// Points: a screen point is in pixels from the lower-left corner of the screen, a
// viewport point is the screen point divided by the screen size (0..1 across the
// view); the z of both is the distance in front of the camera. Rotation is not
// composed (the field is 2D).

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Camera : public Component {
 public:
  // The name of the scene object that carries the main camera.
  static constexpr const char* kMainCameraName = "Main Camera";
  // The screen a camera covers unless told otherwise: a portrait phone.
  static constexpr Vector2 kDefaultScreenSize{1080, 1920};

  // Half the view's height, in world units.
  float orthographicSize = 5;
  Vector2 screenSize = kDefaultScreenSize;

  // The enabled camera on the active object named "Main Camera", or null.
  static Camera* main();

  // False for a view that maps no screen point (no height or no screen).
  bool CanProject() const;
  // World units per screen pixel.
  float UnitsPerPixel() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
};

}  // namespace engine
