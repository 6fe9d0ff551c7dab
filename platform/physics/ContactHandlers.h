#pragma once
// Telling a collider's side of a contact, shared by the 2D and the 3D physics: every
// active and enabled handler on the collider's object, and on its body's object when
// that is another, hears it in component order; a handler that destroys either side
// silences the rest.

#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace engine {

template <class Handler, class ColliderT, class Hear>
void TellHandlers(const Handle<ColliderT>& self, const Handle<ColliderT>& other, Hear hear) {
  if (!self || !other) return;
  std::vector<GameObject*> objects{&self->gameObject()};
  if (auto* body = self->attachedRigidbody(); body && &body->gameObject() != objects[0])
    objects.push_back(&body->gameObject());
  std::vector<std::pair<Handle<Component>, Handler*>> handlers;
  for (GameObject* o : objects)
    for (const auto& c : o->components())
      if (auto* h = dynamic_cast<Handler*>(c.get()); h && c->isActiveAndEnabled())
        handlers.emplace_back(Handle<Component>(c), h);
  for (auto& [alive, handler] : handlers) {
    if (!alive || !other) continue;  // an earlier handler may have destroyed either
    hear(*handler, *other);
  }
}

}  // namespace engine
