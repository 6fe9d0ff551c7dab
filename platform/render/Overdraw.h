#pragma once
// Fewer pixels for the software renderer, whose time goes into its pixel loops: from
// the window pixels each paint of a frame touches, which paints can be left out or
// drawn more cheaply with the same picture.
//   - A paint whose every pixel a later opaque fill covers is skipped.
//   - A blended fill that lies wholly on pixels of one solid colour (one opaque fill, or
//     one such folded fill, that nothing has touched since) is folded: the colour it
//     would blend to there is the same on every pixel, so it is filled opaque in that
//     colour.
// Pure planning on rectangles; the painter works out the footprints and the colours.

#include <vector>

#include "platform/render/Viewport.h"

namespace engine::render {

struct PaintArea {
  enum class Kind {
    Other,   // touches some of `pixels`, maybe blending with what is there
    Opaque,  // an opaque fill of exactly `pixels` in one colour
    Blend,   // a blended fill of exactly `pixels` in one colour
  };
  PixelRect pixels;  // clipped; every pixel the paint may touch
  Kind kind = Kind::Other;
};

struct PaintStep {
  enum class Action { Draw, Skip, Fold };
  Action action = Action::Draw;
  // A folding blend: the index of the solid paint (opaque or folded) it lies on, kept
  // when it is skipped too, since later folds may lie on it; -1 for any other paint.
  int under = -1;
};

// One step per area, in painting order.
std::vector<PaintStep> PlanOverdraw(const std::vector<PaintArea>& areas);

// The parts of `from` that `cut` leaves (at most four rectangles, none empty).
void AppendUncovered(const PixelRect& from, const PixelRect& cut, std::vector<PixelRect>& out);

}  // namespace engine::render
