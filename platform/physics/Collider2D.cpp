/*
 * Registers colliders with the physics world as they are enabled and disabled, and describes each
 * kind as boxes and circles around its offset. The parts are in the collider's own units; nothing
 * here applies the object's scale.
 */
#include "platform/physics/Collider2D.h"

#include "platform/physics/PhysicsWorld2D.h"

namespace engine {

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // A collider standing on its own static body has no rigidbody to report, so that body's user
  // data is not read as one.
  if (!built_.body || built_.body == ownBody_) return nullptr;
  return reinterpret_cast<Rigidbody2D*>(built_.body->GetUserData().pointer);
}

void Collider2D::OnEnable() { PhysicsWorld2D::Get().Attach(*this); }
void Collider2D::OnDisable() { PhysicsWorld2D::Get().Detach(*this); }

ColliderParts BoxCollider2D::Parts() const { return {{ColliderPart::Kind::Box, {}, size}}; }

ColliderParts CapsuleCollider2D::Parts() const {
  float width = size.x, height = size.y;
  if (height <= width) return {{ColliderPart::Kind::Circle, {}, {width, width}}};
  // For size 0.5 by 1, reach is 0.25: circles of diameter 0.5 sit at y -0.25 and 0.25, a 0.5 by
  // 0.5 box joins them, and the ends lie at -0.5 and 0.5.
  float reach = height / 2 - width / 2;  // from the centre to each end circle's centre
  return {{ColliderPart::Kind::Circle, {0, -reach}, {width, width}},
          {ColliderPart::Kind::Box, {}, {width, height - width}},
          {ColliderPart::Kind::Circle, {0, reach}, {width, width}}};
}

ColliderParts CircleCollider2D::Parts() const {
  return {{ColliderPart::Kind::Circle, {}, {2 * radius, 2 * radius}}};
}

}  // namespace engine
