#include "platform/engine/Camera.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Textures.h"

namespace engine {

namespace {

std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}

// Every camera that exists, enabled or not: a texture that goes away is taken from each.
std::vector<Camera*>& Existing() {
  static std::vector<Camera*> cameras;
  return cameras;
}

CameraRendering::Renderer& TheRenderer() {
  static CameraRendering::Renderer renderer;
  return renderer;
}

}  // namespace

Camera::Camera() { Existing().push_back(this); }

Camera::~Camera() {
  std::erase(Existing(), this);
  std::erase(Enabled(), this);
}

Camera* Camera::main() {
  GameObject* object = GameObject::Find(kMainCameraName);
  Camera* camera = object ? object->GetComponent<Camera>() : nullptr;
  return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Enabled(); }

void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() { std::erase(Enabled(), this); }

bool Camera::CanProject() const { return orthographicSize > 0 && screenSize.x > 0 && screenSize.y > 0; }

float Camera::UnitsPerPixel() const { return CanProject() ? 2 * orthographicSize / screenSize.y : 0.0f; }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  float upp = UnitsPerPixel();
  if (upp == 0) return {};
  Vector3 d = world - transform().position();
  if (Quaternion turn = transform().rotation(); !turn.IsIdentity()) d = turn.Inverse() * d;
  return {d.x / upp + screenSize.x / 2, d.y / upp + screenSize.y / 2, d.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  float upp = UnitsPerPixel();
  Vector3 local{(screen.x - screenSize.x / 2) * upp, (screen.y - screenSize.y / 2) * upp, screen.z};
  if (Quaternion turn = transform().rotation(); !turn.IsIdentity()) local = turn * local;
  return transform().position() + local;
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

void Camera::Render() {
  if (!targetTexture) return;
  targetTexture->Create();
  const auto& renderer = TheRenderer();
  if (!renderer || !renderer(*this, *targetTexture)) targetTexture->Clear(backgroundColor);
}

void Camera::RenderTargetCameras() {
  const std::vector<Camera*> cameras = Enabled();  // a draw may not change the list, but be safe
  for (Camera* camera : cameras)
    if (camera->targetTexture && camera->isActiveAndEnabled()) camera->Render();
}

void Camera::ForgetTargetTexture(const RenderTexture& texture) {
  for (Camera* camera : Existing())
    if (camera->targetTexture == &texture) camera->targetTexture = nullptr;
}

void CameraRendering::SetRenderer(Renderer renderer) { TheRenderer() = std::move(renderer); }
bool CameraRendering::HasRenderer() { return static_cast<bool>(TheRenderer()); }

}  // namespace engine
