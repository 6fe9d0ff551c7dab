#pragma once
// Canvases: the root of a UI tree. A root canvas's rectangle is the screen: screen
// point (0, 0) is its lower-left corner and one screen pixel is one canvas unit
// before the canvas's own scale. Canvases of the screen-space modes take pointer
// rays, the higher sorting order first; world-space canvases take none.
//
// The canvas keeps the object of the camera it is seen through (the scene's "Main
// Camera"), for conversions between world and canvas points. A root canvas in the
// screen-space camera mode with such a camera stands in the camera's world, planeDistance
// in front of it, scaled to cover its view exactly, so its objects' world points are
// field points; it follows the camera at every late update and every conversion.

#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  // The screen a new root canvas covers: a portrait phone.
  static constexpr Vector2 kScreenSize = Camera::kDefaultScreenSize;

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  float planeDistance = 100;

  GameObject* worldCamera() const { return worldCamera_.get(); }
  void SetWorldCamera(GameObject* cameraObject);
  // The camera component of the world camera's object, or null.
  Camera* camera() const;

  // The outermost canvas above (or at) this one.
  Canvas* rootCanvas();
  bool isRootCanvas() { return rootCanvas() == this; }

  // Screen points and world points through the root canvas's rectangle.
  Vector3 ScreenToWorld(Vector2 screen);
  Vector2 WorldToScreen(Vector3 world);

  // Enabled canvases, in the order they were enabled.
  static const std::vector<Canvas*>& EnabledCanvases();

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { FollowCamera(); }

 private:
  // Puts a camera-mode root canvas in front of its camera (nothing for other canvases).
  void FollowCamera();

  Handle<GameObject> worldCamera_;
};

// Creates a root canvas object sized to the screen (kScreenSize), or a nested one under parent.
GameObject* CreateCanvas(std::string name, GameObject* parent = nullptr);

}  // namespace engine::ui
