#pragma once
// Sprites are named handles without pixels; each name gets a colour of its own to stand
// in for its picture. The colour depends on the name only, so it is the same in every
// run and on every machine. A sprite's placeholder art gives the shape the colour fills
// and, for a picture the player must recognise, a label of its own; other sprites show
// their name in a corner, where the picture has no text of its own to say what it is.

#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Resources.h"
#include "platform/render/DrawList.h"

namespace engine::render {

Color PlaceholderColor(std::string_view spriteName);

// Colour products, as a tint applies to a picture.
inline Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Letters that read on a fill: dark on light colours, light on dark ones.
Color TextColorOn(Color fill);

// The sprite's placeholder in box, coloured color: its shape over filled (the share
// of box a fill amount leaves), then its own label in the middle or, when showName
// and it has none, its name in the upper corner.
void DrawPlaceholder(DrawList& out, const Sprite& sprite, Rect box, Rect filled, Color color, bool showName);

}  // namespace engine::render
