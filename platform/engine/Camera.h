#pragma once
// Cameras: an orthographic or a perspective view. The camera looks along its forward
// axis (+z while it is not turned) from its object's world position, its up axis up
// the screen. An orthographic view is 2 x orthographicSize world units high, as wide as
// the screen's aspect gives; a perspective view opens fieldOfView degrees from the
// bottom edge to the top one. Either covers the screen of screenSize pixels. The camera
// sees the objects on the layers of its culling mask.
//
// Points: a screen point is in pixels from the lower-left corner of the screen, a
// viewport point is the screen point divided by the screen size (0..1 across the
// view); the z of both is the distance in front of the camera. A ray through a screen
// point starts on the near plane (nearClipPlane in front of the camera) and goes along
// the forward axis (orthographic) or away from the camera's position (perspective).
//
// Drawing: the window draws the enabled cameras by depth (lower first) over one
// another. A camera with a target texture draws into it instead, at the end of every
// frame (after the end-of-frame routines) and whenever Render is called; what draws
// it is the window's (CameraRendering): without one the texture is cleared to the
// camera's background colour.

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"

namespace engine {

class RenderTexture;

class Camera : public Component {
 public:
  // The name of the scene object that carries the main camera.
  static constexpr const char* kMainCameraName = "Main Camera";
  // The screen a camera covers unless told otherwise: a portrait phone.
  static constexpr Vector2 kDefaultScreenSize{1080, 1920};

  bool orthographic = true;
  // Half the orthographic view's height, in world units.
  float orthographicSize = 5;
  // The perspective view's angle from the bottom edge to the top one, in degrees.
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  Vector2 screenSize = kDefaultScreenSize;
  // Cameras of lower depth are drawn first.
  float depth = 0;
  int cullingMask = LayerMask::kEverything;
  Color backgroundColor{0.16f, 0.17f, 0.20f, 1};
  // Where the camera draws instead of the screen; none draws on the screen. The
  // texture belongs to its maker, and a texture that goes away leaves the camera.
  RenderTexture* targetTexture = nullptr;

  Camera();
  ~Camera() override;

  // The enabled camera on the active object named "Main Camera", or null.
  static Camera* main();
  // The enabled cameras, in the order they were enabled.
  static const std::vector<Camera*>& allCameras();

  // False for a view that maps no screen point (no height, no angle or no screen).
  bool CanProject() const;
  // World units per screen pixel: across an orthographic view, or across a perspective
  // one at one unit in front of the camera.
  float UnitsPerPixel() const;
  // Whether the camera draws objects of that layer.
  bool Sees(int layer) const { return LayerMask::Contains(cullingMask, layer); }

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // The ray through a screen point (its z is not read); from the camera's position
  // along its forward axis for a view that cannot project.
  Ray ScreenPointToRay(Vector3 screen) const;

  // Draws the view into the target texture now (nothing without one).
  void Render();

  void OnEnable() override;
  void OnDisable() override;

  // The engine's end of frame: every enabled camera with a target texture draws into it.
  static void RenderTargetCameras();
  // A texture that goes away leaves every camera that drew into it.
  static void ForgetTargetTexture(const RenderTexture& texture);
};

// What draws a camera's view into its texture: the window installs one while it is
// open. It answers false when it cannot draw (the texture is cleared then).
struct CameraRendering {
  using Renderer = std::function<bool(const Camera&, RenderTexture&)>;
  static void SetRenderer(Renderer renderer);
  static bool HasRenderer();
};

}  // namespace engine
