#pragma once
// How UI events reach components: an event goes to the first object, from the target
// up through its parents, that has an active and enabled component handling it, and to
// every such component of that object. Shared by the injected events (Input) and the
// device pointer (PointerDevice).

#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace engine::ui {

template <class H>
std::vector<std::pair<Handle<Component>, H*>> HandlersOn(const GameObject& object) {
  std::vector<std::pair<Handle<Component>, H*>> out;
  for (const auto& c : object.components())
    if (auto* h = ComponentCast<H>(c.get()); h && c->isActiveAndEnabled()) out.emplace_back(Handle<Component>(c), h);
  return out;
}

template <class H>
bool Handles(const GameObject& object) {
  for (const auto& c : object.components())
    if (ComponentCast<H>(c.get()) && c->isActiveAndEnabled()) return true;
  return false;
}

// The first object from target upwards that handles H, or null.
template <class H>
GameObject* HandlerObject(GameObject* target) {
  for (GameObject* o = target; o; o = o->parent())
    if (Handles<H>(*o)) return o;
  return nullptr;
}

// Delivers to the first object from target upwards that handles H; true when one did.
template <class H, class Call>
bool ExecuteHierarchy(GameObject* target, Call call) {
  GameObject* handler = HandlerObject<H>(target);
  if (!handler) return false;
  for (auto& [alive, h] : HandlersOn<H>(*handler))
    if (alive) call(*h);  // an earlier handler may have destroyed it
  return true;
}

}  // namespace engine::ui
