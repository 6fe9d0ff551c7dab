#include "platform/physics/ColliderTaps.h"

#include <utility>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/DeviceInput.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Input.h"

namespace engine {

namespace {

// The collider at the pointer, seen through the main camera, or null.
Collider2D* ColliderAtPointer() {
  const Camera* camera = Camera::main();
  if (!camera || !camera->CanProject()) return nullptr;
  const Vector2 screen = DeviceInput::mousePosition();
  const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  return Physics2D::Raycast({world.x, world.y}, {0, 0}).collider;
}

}  // namespace

void ColliderTaps::Dispatch() {
  if (!DeviceInput::GetMouseButtonDown(0) || ui::Input::IsPointerOverUI()) return;
  Collider2D* collider = ColliderAtPointer();
  if (!collider) return;
  // Handles first: a handler may destroy or switch off the others, or the object.
  std::vector<std::pair<Handle<Component>, IColliderTapHandler*>> handlers;
  for (const auto& c : collider->gameObject().components())
    if (auto* h = dynamic_cast<IColliderTapHandler*>(c.get()); h && c->isActiveAndEnabled())
      handlers.emplace_back(Handle<Component>(c), h);
  for (auto& [alive, handler] : handlers)
    if (alive && alive->isActiveAndEnabled()) handler->OnMouseDown();
}

}  // namespace engine
