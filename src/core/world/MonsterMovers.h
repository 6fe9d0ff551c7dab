#pragma once
// The controllers that move a monster body: a flyer has the flying controller, a
// walker the walking one.

#include "core/world/MonsterController.h"
#include "core/world/MonsterFlyingController.h"
#include "platform/engine/GameObject.h"

// Calls f on each controller of the body (none when body is null).
template <class F>
void ForEachMover(engine::GameObject* body, F f) {
  if (!body) return;
  if (auto* flyer = body->GetComponent<MonsterFlyingController>()) f(*flyer);
  if (auto* walker = body->GetComponent<MonsterController>()) f(*walker);
}
