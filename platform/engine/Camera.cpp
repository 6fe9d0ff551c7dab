#include "platform/engine/Camera.h"

#include "platform/engine/GameObject.h"

namespace engine {

Camera* Camera::main() {
  GameObject* object = GameObject::Find(kMainCameraName);
  Camera* camera = object ? object->GetComponent<Camera>() : nullptr;
  return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

bool Camera::CanProject() const { return orthographicSize > 0 && screenSize.x > 0 && screenSize.y > 0; }

float Camera::UnitsPerPixel() const { return CanProject() ? 2 * orthographicSize / screenSize.y : 0.0f; }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  float upp = UnitsPerPixel();
  if (upp == 0) return {};
  Vector3 d = world - transform().position();
  return {d.x / upp + screenSize.x / 2, d.y / upp + screenSize.y / 2, d.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  float upp = UnitsPerPixel();
  Vector3 eye = transform().position();
  return {eye.x + (screen.x - screenSize.x / 2) * upp, eye.y + (screen.y - screenSize.y / 2) * upp, eye.z + screen.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  if (!CanProject()) return {};
  return {screen.x / screenSize.x, screen.y / screenSize.y, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  return {viewport.x * screenSize.x, viewport.y * screenSize.y, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

}  // namespace engine
