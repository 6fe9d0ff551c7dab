/*
 * Computes a sprite's world box from its size, position and scale.
 */
#include "platform/engine/Renderers.h"

#include <cmath>

#include "platform/engine/GameObject.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
  const Vector2 size = sprite ? sprite->size() : Vector2{1, 1};
  const Vector3 scale = transform().lossyScale();
  // A negative scale mirrors the object; fabs keeps the box's size from going negative.
  return {transform().position(), {std::fabs(size.x * scale.x), std::fabs(size.y * scale.y), 0}};
}

}  // namespace engine
