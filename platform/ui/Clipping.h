#pragma once
// What clips the objects under it, for drawing and for taps alike: an enabled mask, or
// the viewport of an enabled scroll view on the object or above it. What lies outside a
// clipping rectangle is neither seen nor hit.

#include "platform/engine/GameObject.h"

namespace engine::ui {

bool ClipsChildren(const GameObject& object);

}  // namespace engine::ui
