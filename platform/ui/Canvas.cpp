/*
 * Fits a root canvas in camera mode to its camera's view, converts between screen and world
 * points, and keeps the list of enabled canvases. Both conversions work on the outermost canvas
 * and make it follow its camera first, so they use the camera's present position and size.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace engine::ui {

namespace {

std::vector<Canvas*>& Enabled() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

// A canvas scaled to zero on an axis gives 0 there instead of infinity or NaN.
float Divide(float a, float b) { return b == 0 ? 0.0f : a / b; }

}  // namespace

void Canvas::SetWorldCamera(GameObject* cameraObject) {
  worldCamera_ = cameraObject ? cameraObject->handle() : Handle<GameObject>{};
  FollowCamera();
}

Camera* Canvas::camera() const {
  GameObject* object = worldCamera_.get();
  return object ? object->GetComponent<Camera>() : nullptr;
}

void Canvas::FollowCamera() {
  Camera* cam = camera();
  if (renderMode != RenderMode::ScreenSpaceCamera || !cam || !cam->CanProject() || !isRootCanvas()) return;
  auto* rt = GetRectTransform(&gameObject());
  if (!rt) return;
  float upp = cam->UnitsPerPixel();
  // The rectangle is sized in pixels and scaled to world units: 800 pixels at 0.01 units each span
  // 8. The size must be set before rect() is read below.
  rt->SetSizeDelta(cam->screenSize);
  rt->localScale = {upp, upp, upp};
  Rect r = rt->rect();  // keep the rectangle's centre on the camera's axis, whatever the pivot
  Vector3 eye = cam->transform().position();
  // If the pivot is at the left edge, r.x is 0, so a width of 800 at 0.01 shifts the canvas 4
  // units left.
  rt->SetPosition({eye.x - (r.x + r.width / 2) * upp, eye.y - (r.y + r.height / 2) * upp, eye.z + planeDistance});
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  // Climbs to the top without stopping at the first canvas, so the outermost one wins.
  for (GameObject* o = gameObject().parent(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) root = c;
  return root;
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) {
  Canvas* root = rootCanvas();
  root->FollowCamera();
  auto* rt = GetRectTransform(&root->gameObject());
  if (!rt) return {screen.x, screen.y, 0};
  Vector3 origin = rt->GetWorldCorners()[0];
  // At a scale of 0.01, pixel (100, 50) lies (1, 0.5) units from corner 0; WorldToScreen divides
  // the same offset back.
  return origin + Scale(Vector3{screen.x, screen.y, 0}, rt->lossyScale());
}

Vector2 Canvas::WorldToScreen(Vector3 world) {
  Canvas* root = rootCanvas();
  root->FollowCamera();
  auto* rt = GetRectTransform(&root->gameObject());
  if (!rt) return {world.x, world.y};
  Vector3 d = world - rt->GetWorldCorners()[0], scale = rt->lossyScale();
  return {Divide(d.x, scale.x), Divide(d.y, scale.y)};
}

// This is the live list, in enabling order, so enabling or disabling a canvas while looping over
// it invalidates the loop.
const std::vector<Canvas*>& Canvas::EnabledCanvases() { return Enabled(); }

void Canvas::OnEnable() { Enabled().push_back(this); }

void Canvas::OnDisable() { std::erase(Enabled(), this); }

GameObject* CreateCanvas(std::string name, GameObject* parent) {
  GameObject* object = CreateUIObject(std::move(name), parent);
  if (!parent) GetRectTransform(object)->SetSizeDelta(Canvas::kScreenSize);
  object->AddComponent<Canvas>();
  return object;
}

}  // namespace engine::ui
