#pragma once
// Sprites are named handles without pixels; each name gets a colour of its own to stand
// in for its picture. The colour depends on the name only, so it is the same in every
// run and on every machine.

#include <string_view>

#include "platform/engine/Math.h"

namespace engine::render {

Color PlaceholderColor(std::string_view spriteName);

// Colour products, as a tint applies to a picture.
inline Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace engine::render
