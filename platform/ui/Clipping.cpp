/*
 * Scans an object's own components for a mask, then its ancestors' components for a scroll view
 * that names it as viewport.
 */
#include "platform/ui/Clipping.h"

#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"

namespace engine::ui {

namespace {

template <class T>
const T* EnabledOn(const GameObject& object) {
  for (const auto& c : object.components())
    if (auto* t = dynamic_cast<const T*>(c.get()); t && t->enabled() && !t->IsDestroyed()) return t;
  return nullptr;
}

}  // namespace

bool ClipsChildren(const GameObject& object) {
  if (EnabledOn<Mask>(object)) return true;
  // Starts at the object itself, since a scroll view may be its own viewport.
  for (const GameObject* above = &object; above; above = above->parent())
    if (const ScrollRect* scroll = EnabledOn<ScrollRect>(*above); scroll && scroll->viewport() == &object) return true;
  return false;
}

}  // namespace engine::ui
