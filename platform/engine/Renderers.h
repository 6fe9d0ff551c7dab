#pragma once
// Renderers of the field, recorded rather than drawn: what a later window would draw
// is the state kept here (enabled is the component's own switch).

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Resources.h"

namespace engine {

// A box in world space: its centre and its extent along each axis.
struct Bounds {
  Vector3 center;
  Vector3 size;
};

class SpriteRenderer : public Component {
 public:
  const Sprite* sprite = nullptr;
  Color color;
  bool flipX = false;
  bool flipY = false;

  // The sprite's size times the object's scale (without a sprite, one unit square
  // times it), around the object's position; z has no extent.
  Bounds bounds() const;
};

// A fading trail behind a moving object, from its start colour to its end colour.
class TrailRenderer : public Component {
 public:
  Color startColor;
  Color endColor;
};

}  // namespace engine
