#pragma once
// Graphics: the UI components that draw something (texts and images). Each has a
// colour (with alpha) and can be a target of pointer rays.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine::ui {

class Graphic : public Component {
 public:
  Color color;
  // Pointer rays stop at this graphic (see Input::RaycastAll).
  bool raycastTarget = true;
};

}  // namespace engine::ui
