/*
 * Hands enabling, disabling and destruction to the 2D physics world; velocity is read from the
 * Box2D body while there is one, else from velocity_, which SetVelocity always writes.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/physics/PhysicsWorld2D.h"

namespace engine {

Vector2 Rigidbody2D::velocity() const {
  if (!body_) return velocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

void Rigidbody2D::OnEnable() { PhysicsWorld2D::Get().AddBody(*this); }
void Rigidbody2D::OnDisable() { PhysicsWorld2D::Get().RemoveBody(*this); }
void Rigidbody2D::OnDestroy() { PhysicsWorld2D::Get().BodiesChanged(); }

}  // namespace engine
