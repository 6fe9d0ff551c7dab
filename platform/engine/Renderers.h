#pragma once
// Renderers of the field, recorded rather than drawn: what a later window would draw
// is the state kept here (enabled is the component's own switch).

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Resources.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  const Sprite* sprite = nullptr;
  Color color;
  bool flipX = false;
  bool flipY = false;
};

// A fading trail behind a moving object, from its start colour to its end colour.
class TrailRenderer : public Component {
 public:
  Color startColor;
  Color endColor;
};

}  // namespace engine
