/*
 * Maps points between world, screen and viewport, and draws cameras that have a target texture.
 * The conversions rest on UnitsPerPixel, which is 0 for a view that can't project. Two shared
 * lists follow the cameras: one from construction to destruction, the other from enabling to
 * disabling. The installed renderer is shared by all cameras.
 */
#include "platform/engine/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
  // If this camera is off the result is null; no other camera is tried.
  return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Enabled(); }

void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() { std::erase(Enabled(), this); }

bool Camera::CanProject() const {
  // At 180 degrees half the angle is 90, where the tangent has no finite value, so both ends are
  // excluded.
  const bool view = orthographic ? orthographicSize > 0 : fieldOfView > 0 && fieldOfView < 180;
  return view && screenSize.x > 0 && screenSize.y > 0;
}

float Camera::UnitsPerPixel() const {
  if (!CanProject()) return 0.0f;
  const float halfHeight =
      orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180);
  // An orthographicSize of 5 on a screen 1920 high gives 10 / 1920, about 0.0052 units per pixel.
  return 2 * halfHeight / screenSize.y;
}

namespace {

// A perspective point's depth, kept off zero so that a point beside the camera maps far out.
float Depth(float z) { return std::fabs(z) < 1e-6f ? std::copysign(1e-6f, z) : z; }

}  // namespace

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  float upp = UnitsPerPixel();
  if (upp == 0) return {};
  Vector3 d = world - transform().position();
  // The inverse turn brings the offset into the camera's own axes, where z is the distance in
  // front.
  if (Quaternion turn = transform().rotation(); !turn.IsIdentity()) d = turn.Inverse() * d;
  if (!orthographic) upp *= Depth(d.z);
  // The z returned is the true distance, not the one Depth keeps off zero. With size 5 and height
  // 1920, a point 5 units up lands at 960 + 960 = 1920, the top edge.
  return {d.x / upp + screenSize.x / 2, d.y / upp + screenSize.y / 2, d.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  float upp = UnitsPerPixel();
  // A pixel covers more of the world the farther away it is, so in perspective a z of 0 gives the
  // camera's position for every x and y.
  if (!orthographic) upp *= screen.z;
  Vector3 local{(screen.x - screenSize.x / 2) * upp, (screen.y - screenSize.y / 2) * upp, screen.z};
  if (Quaternion turn = transform().rotation(); !turn.IsIdentity()) local = turn * local;
  return transform().position() + local;
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  const Vector3 eye = transform().position();
  if (!CanProject()) return {eye, transform().forward()};
  const Vector3 start = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  // The direction is taken at distance 1 rather than from the start point, so it does not depend
  // on nearClipPlane.
  const Vector3 direction =
      orthographic ? transform().forward() : (ScreenToWorldPoint({screen.x, screen.y, 1}) - eye).normalized();
  return {start, direction};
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
  // A renderer that is absent or answers false leads to the same clear.
  if (!renderer || !renderer(*this, *targetTexture)) targetTexture->Clear(backgroundColor);
}

void Camera::RenderTargetCameras() {
  const std::vector<Camera*> cameras = Enabled();  // a draw may not change the list, but be safe
  for (Camera* camera : cameras)
    if (camera->targetTexture && camera->isActiveAndEnabled()) camera->Render();
}

void Camera::ForgetTargetTexture(const RenderTexture& texture) {
  // Disabled cameras are included, since one could be enabled later still holding the pointer.
  for (Camera* camera : Existing())
    if (camera->targetTexture == &texture) camera->targetTexture = nullptr;
}

// Passing an empty function removes the renderer, and HasRenderer is then false.
void CameraRendering::SetRenderer(Renderer renderer) { TheRenderer() = std::move(renderer); }
bool CameraRendering::HasRenderer() { return static_cast<bool>(TheRenderer()); }

}  // namespace engine
