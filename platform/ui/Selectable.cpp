/*
 * Looks up the graphic on each call, falling back to the object's own when none is set.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"

namespace engine::ui {

Graphic* Selectable::targetGraphic() const {
  if (Graphic* set = targetGraphic_.get()) return set;
  return gameObject().GetComponent<Graphic>();
}

}  // namespace engine::ui
