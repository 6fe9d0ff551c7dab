#include "platform/render/Overdraw.h"

#include <algorithm>

namespace engine::render {

namespace {

// A part of the window known to hold one colour, the one its source paint left.
struct SolidPart {
  PixelRect pixels;
  int source = 0;
};

bool Overlap(const PixelRect& a, const PixelRect& b) { return !Intersect(a, b).empty(); }

// What a paint over `pixels` leaves of the solid parts.
void CutSolids(std::vector<SolidPart>& solids, const PixelRect& pixels, std::vector<PixelRect>& pieces) {
  const std::size_t count = solids.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!Overlap(solids[i].pixels, pixels)) continue;
    pieces.clear();
    AppendUncovered(solids[i].pixels, pixels, pieces);
    for (const PixelRect& piece : pieces) solids.push_back({piece, solids[i].source});
    solids[i].pixels = {};
  }
  std::erase_if(solids, [](const SolidPart& part) { return part.pixels.empty(); });
}

// Beyond this many pieces a paint is taken as not covered: the test would cost more
// than the paint.
constexpr std::size_t kMostPieces = 64;

bool Covered(const PixelRect& pixels, const std::vector<PixelRect>& covers, std::vector<PixelRect>& left,
             std::vector<PixelRect>& next) {
  left.assign(1, pixels);
  for (const PixelRect& cover : covers) {
    if (!Overlap(cover, pixels)) continue;
    next.clear();
    for (const PixelRect& piece : left) AppendUncovered(piece, cover, next);
    left.swap(next);
    if (left.empty()) return true;
    if (left.size() > kMostPieces) return false;
  }
  return false;
}

// The paint whose solid parts (a solid paint falls into parts as others cut it) make up
// the whole of `pixels`; -1 when none does.
int SolidUnder(const std::vector<SolidPart>& solids, const PixelRect& pixels, std::vector<PixelRect> (&scratch)[3]) {
  int source = -1;
  std::vector<PixelRect>& parts = scratch[0];
  parts.clear();
  for (const SolidPart& part : solids) {
    if (!Overlap(part.pixels, pixels)) continue;
    if (source >= 0 && part.source != source) return -1;
    source = part.source;
    parts.push_back(part.pixels);
  }
  return source >= 0 && Covered(pixels, parts, scratch[1], scratch[2]) ? source : -1;
}

// Forward: blended fills that land on one solid colour fold.
void FoldBlends(const std::vector<PaintArea>& areas, std::vector<PaintStep>& steps) {
  std::vector<SolidPart> solids;
  std::vector<PixelRect> scratch[3];
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const PaintArea& area = areas[i];
    if (area.pixels.empty()) continue;
    bool solid = area.kind == PaintArea::Kind::Opaque;
    if (area.kind == PaintArea::Kind::Blend) {
      const int under = SolidUnder(solids, area.pixels, scratch);
      if (under >= 0) {
        steps[i] = {PaintStep::Action::Fold, under};
        solid = true;
      }
    }
    CutSolids(solids, area.pixels, scratch[0]);
    if (solid) solids.push_back({area.pixels, static_cast<int>(i)});
  }
}

// Backward: what later opaque paints cover whole is skipped.
void SkipCovered(const std::vector<PaintArea>& areas, std::vector<PaintStep>& steps) {
  std::vector<PixelRect> covers, left, next;
  for (std::size_t i = areas.size(); i-- > 0;) {
    const PaintArea& area = areas[i];
    if (area.pixels.empty()) continue;
    const bool opaque = area.kind == PaintArea::Kind::Opaque || steps[i].action == PaintStep::Action::Fold;
    if (Covered(area.pixels, covers, left, next))
      steps[i].action = PaintStep::Action::Skip;  // a fold keeps its `under`
    else if (opaque)
      covers.push_back(area.pixels);
  }
}

}  // namespace

void AppendUncovered(const PixelRect& from, const PixelRect& cut, std::vector<PixelRect>& out) {
  const PixelRect overlap = Intersect(from, cut);
  if (overlap.empty()) {
    if (!from.empty()) out.push_back(from);
    return;
  }
  const int right = from.x + from.w, bottom = from.y + from.h;
  const int overlapRight = overlap.x + overlap.w, overlapBottom = overlap.y + overlap.h;
  auto add = [&](PixelRect r) {
    if (!r.empty()) out.push_back(r);
  };
  add({from.x, from.y, from.w, overlap.y - from.y});                          // above
  add({from.x, overlapBottom, from.w, bottom - overlapBottom});               // below
  add({from.x, overlap.y, overlap.x - from.x, overlap.h});                    // left
  add({overlapRight, overlap.y, right - overlapRight, overlap.h});            // right
}

std::vector<PaintStep> PlanOverdraw(const std::vector<PaintArea>& areas) {
  std::vector<PaintStep> steps(areas.size());
  FoldBlends(areas, steps);
  SkipCovered(areas, steps);
  return steps;
}

}  // namespace engine::render
