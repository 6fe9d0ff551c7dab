/*
 * Paints a frame's draw list through an SDL renderer, mapping its coordinates through the viewport
 * and keeping a stack of clips whose bottom entry is the screen. When planning is on, a first pass
 * works out the pixels each command may touch under its clip and asks PlanOverdraw which paints to
 * skip or fold; a second pass then paints by those steps. In the planning arrays index 0 is the
 * background and command i sits at i + 1. Text layouts and rasterized letters are kept in caches,
 * stamped with the frame that last used them and swept from time to time.
 */
#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/render/PlaceholderColor.h"

namespace engine::render {

namespace {

// Frames a laid-out text or a texture is kept without being drawn.
constexpr long long kKeepFrames = 120;

// Rounds to the nearest byte after clamping: 0.5 gives 127.5, which becomes 128, and 1.7 gives
// 255.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// The top edge comes from yMax, because y runs upward in the list's rectangles and downward in the
// window.
SDL_FRect ToSdl(const Viewport& v, const Rect& r) {
  return {v.WindowX(r.xMin()), v.WindowY(r.yMax()), r.width * v.scale, r.height * v.scale};
}

// Segments of an ellipse's outline.
constexpr int kRoundSegments = 32;

// Window coordinates beyond this are far off any window.
constexpr float kFar = 1.0e6f;
// Reaches from -2^29 to 2^29 on both axes: far past kFar, yet x + w still fits an int.
constexpr PixelRect kEverywhere{-(1 << 29), -(1 << 29), 1 << 30, 1 << 30};

SDL_Color Bytes(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// What is opaque replaces what is under it: the renderer's plain fill, much faster than a blend.
bool IsOpaque(Color c) { return c.a >= 1; }

// Has to agree with the blend mode SetColor picks, so both ask IsOpaque. An alpha of 0.999 rounds
// to the byte 255 but still counts as a blend in both places.
PaintArea::Kind FillKind(Color c) { return IsOpaque(c) ? PaintArea::Kind::Opaque : PaintArea::Kind::Blend; }

// The pixels SDL's software renderer fills for a rectangle: its corner and its size each
// cut toward zero to whole pixels, at least one pixel wide and high. Far-off or undefined
// corners may touch anything.
PixelRect FilledPixels(const SDL_FRect& r) {
  // The test is written as "not less than" so that NaN, which fails every comparison, lands here
  // too. It also keeps values an int cannot hold away from the casts below.
  for (float v : {r.x, r.y, r.w, r.h})
    if (!(std::fabs(v) < kFar)) return kEverywhere;
  // A rectangle at (10.7, 4.2) of size 5.9 by 0.4 gives the pixel corner (10, 4), 5 wide and 1
  // high.
  return {static_cast<int>(r.x), static_cast<int>(r.y), std::max(static_cast<int>(r.w), 1),
          std::max(static_cast<int>(r.h), 1)};
}

// An empty rectangle adds nothing, so a union can be built up from an empty start. {0, 0, 2, 2}
// with {5, 1, 1, 1} gives {0, 0, 6, 2}.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// Half the side of a marker's diamond: as wide as the smaller side of its rectangle.
float MarkerHalf(const SDL_FRect& r) { return std::max(3.0f, std::min(r.w, r.h) / 2); }

// Keys of the caches: the text, then the numbers that set its look, as raw bytes.
void AppendNumbers(std::string& key, std::initializer_list<int> numbers) {
  // The numbers may hold any byte, zeros included. Each cache appends a fixed count of them, so
  // the tail of its keys has one length and different texts cannot run into the same key.
  key.push_back('\0');
  for (int v : numbers) key.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// The box's size is part of the key but its place is not: runs are placed relative to the box, so
// a text that only moves keeps its layout.
std::string TextKey(const DrawCommand& c, int px, int boxWidth, int boxHeight) {
  std::string key(c.text);
  AppendNumbers(key, {px, boxWidth, boxHeight, static_cast<int>(c.alignment), static_cast<int>(Channel(c.color.r)),
                      static_cast<int>(Channel(c.color.g)), static_cast<int>(Channel(c.color.b)),
                      static_cast<int>(Channel(c.color.a))});
  return key;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, FontLibrary& fonts, Overdraw overdraw)
    : renderer_(renderer), fonts_(fonts) {
  SDL_RendererInfo info{};
  // The plan rests on FilledPixels, which follows the software renderer's own rounding, so on
  // another kind of renderer, or when its info cannot be read, each command is painted as it
  // comes.
  planned_ = overdraw == Overdraw::Planned && SDL_GetRendererInfo(renderer, &info) == 0 &&
             (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The renderer is borrowed and has to outlive the painter: destroying an SDL renderer also
// destroys its textures, and these calls would then reach freed ones.
Painter::~Painter() {
  for (auto& [key, t] : letters_)
    if (t.texture) SDL_DestroyTexture(t.texture);
}

void Painter::Paint(const DrawList& list, const Viewport& viewport, Color background) {
  // Counted up before anything is drawn, so that cache entries used below are stamped with this
  // frame.
  ++frame_;
  viewport_ = viewport;
  SDL_RenderSetClipRect(renderer_, nullptr);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // The bottom of the clip stack: the part of the screen that lies inside the output. PlanFrame
  // starts from it, so it has to be set before planning.
  clips_.assign(1, Intersect(viewport.Screen(), {0, 0, width, height}));
  if (!(clips_[0] == PixelRect{0, 0, width, height})) {  // bars around the screen
    SetColor(kBars);
    SDL_RenderClear(renderer_);
  }
  const SDL_Rect screen{clips_[0].x, clips_[0].y, clips_[0].w, clips_[0].h};
  if (planned_) PlanFrame(list, screen, background);
  ApplyClip();
  // The background is paint 0 of the plan; it is left out when later opaque paints cover the whole
  // screen.
  if (!Hidden() && !(planned_ && steps_[0].action == PaintStep::Action::Skip)) {
    SetColor(background);
    SDL_RenderFillRect(renderer_, &screen);
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Clip commands have an empty area in the plan, and PlanOverdraw leaves such entries at Draw,
    // so they are carried out on every frame. The flag planned_ is read anew for each command
    // because BlendOnSolid may clear it midway.
    const PaintStep::Action action = planned_ ? steps_[i + 1].action : PaintStep::Action::Draw;
    if (action == PaintStep::Action::Skip) continue;
    // Same rectangle as the blended fill would have used; only the colour and the blend mode
    // differ, so the same pixels are touched.
    if (action == PaintStep::Action::Fold)
      FillSolid(ToSdl(viewport_, list[i].rect), SolidColor(i + 1, areas_[i + 1].pixels));
    else
      PaintCommand(list[i], planned_ ? laidOut_[i + 1] : nullptr);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  // With a sweep every 60 frames, an entry goes between 121 and 180 frames after its last use.
  if (frame_ % 60 == 0) Forget();
}

void Painter::PaintCommand(const DrawCommand& c, const CachedText* laidOut) {
  // Clips are pushed and popped even while hidden, so that each pop meets its own push. The
  // drawing kinds need the Hidden check because ApplyClip never hands an empty clip to SDL:
  // without it they would draw under the clip set before.
  switch (c.kind) {
    case DrawKind::PushClip: PushClip(c); break;
    case DrawKind::PopClip: PopClip(); break;
    case DrawKind::Fill: if (!Hidden()) Fill(c); break;
    case DrawKind::Round:
    case DrawKind::Banner:
    case DrawKind::Figure: if (!Hidden()) Shape(c); break;
    case DrawKind::Outline: if (!Hidden()) Outline(c); break;
    case DrawKind::Marker: if (!Hidden()) Marker(c); break;
    case DrawKind::Ellipse: if (!Hidden()) Ellipse(c); break;
    case DrawKind::Polygon: if (!Hidden()) Polygon(c); break;
    case DrawKind::Text: if (!Hidden()) Text(c, laidOut); break;
    case DrawKind::Label: if (!Hidden()) Label(c); break;
  }
}

// Walks the list with a clip stack of its own that must change just as PushClip and PopClip change
// the real one. If the two drifted apart, areas would be cut wrongly and visible paints could be
// skipped.
void Painter::PlanFrame(const DrawList& list, const SDL_Rect& screen, Color background) {
  areas_.clear();
  colors_.clear();
  laidOut_.assign(list.size() + 1, nullptr);
  areas_.push_back({FilledPixels({static_cast<float>(screen.x), static_cast<float>(screen.y),
                                  static_cast<float>(screen.w), static_cast<float>(screen.h)}),
                    FillKind(background)});
  areas_[0].pixels = Intersect(areas_[0].pixels, clips_[0]);
  colors_.push_back(background);
  std::vector<PixelRect> clips{clips_[0]};
  for (const DrawCommand& c : list) {
    PaintArea area;
    if (c.kind == DrawKind::PushClip) {
      clips.push_back(ClipInside(clips.back(), c.rect));
    } else if (c.kind == DrawKind::PopClip) {
      // The screen's clip stays under an unmatched pop, as in PopClip.
      if (clips.size() > 1) clips.pop_back();
    } else if (!clips.back().empty()) {
      // The area is not yet appended, so areas_.size() is this command's own index. Under an empty
      // clip this step is passed over, which also saves laying out text that cannot show.
      area = AreaOf(c, laidOut_[areas_.size()]);
      area.pixels = Intersect(area.pixels, clips.back());
    }
    // Appended for clip commands and hidden ones too; otherwise the indices of areas, colours,
    // steps and layouts would no longer match the list.
    areas_.push_back(area);
    colors_.push_back(c.color);
  }
  steps_ = PlanOverdraw(areas_);
  // Old colours may remain in solids_; solidKnown_, reset for each frame, says which entries hold.
  solids_.resize(areas_.size());
  solidKnown_.assign(areas_.size(), false);
}

// Gives the pixels a command may touch, before clipping. An area too large only costs a missed
// saving, while one too small could change the picture. Just Fill is known exactly, so the other
// kinds are reported as Other and neither cover nor fold anything.
PaintArea Painter::AreaOf(const DrawCommand& c, const CachedText*& laidOut) {
  const SDL_FRect r = ToSdl(viewport_, c.rect);
  switch (c.kind) {
    case DrawKind::Fill: return {FilledPixels(r), FillKind(c.color)};
    case DrawKind::Text: {
      CachedText& text = LaidOut(c, r.w, r.h);
      // Handed back so that painting uses this layout without building its key and looking it up
      // again.
      laidOut = &text;
      MeasureLetters(text);
      if (text.block.runs.empty()) return {};
      return {Touched(r.x + text.left, r.y + text.top, r.x + text.right, r.y + text.bottom), PaintArea::Kind::Other};
    }
    case DrawKind::Label: return {viewport_.ToWindow(c.rect), PaintArea::Kind::Other};  // drawn clipped to it
    case DrawKind::Marker: {
      // Taken from the marker's half side, not from its rectangle, since a small marker is drawn
      // larger than its rectangle.
      const float half = MarkerHalf(r), cx = r.x + r.w / 2, cy = r.y + r.h / 2;
      return {Touched(cx - half, cy - half, cx + half, cy + half), PaintArea::Kind::Other};
    }
    case DrawKind::Polygon: {
      PixelRect touched;
      for (int i = 0; i < c.pointCount; ++i) {
        const Vector2 p = c.points[static_cast<std::size_t>(i)];
        const float x = viewport_.WindowX(p.x), y = viewport_.WindowY(p.y);
        // Each corner is widened on its own, so the union is the polygon's bounding box with the
        // margin included; with no points it stays empty.
        touched = Union(touched, Touched(x, y, x, y));
      }
      return {touched, PaintArea::Kind::Other};
    }
    default: return {Touched(r.x, r.y, r.x + r.w, r.y + r.h), PaintArea::Kind::Other};
  }
}

// The shapes, lines and letters stay within their bounds: a pixel more on each side
// takes in every pixel the rasterizer may touch at their edges.
PixelRect Painter::Touched(float left, float top, float right, float bottom) const {
  // Clamping lets NaN through, and turning NaN into an int is undefined, so it is caught first.
  if (std::isnan(left) || std::isnan(top) || std::isnan(right) || std::isnan(bottom)) return kEverywhere;
  auto whole = [](float v) { return std::clamp(v, -kFar, kFar); };
  // Edges may come in either order. From 10.3 to 12.6 gives x0 = 10 - 1 = 9 and x1 = 13 + 1 = 14,
  // five pixels from 9 to 13.
  const int x0 = static_cast<int>(std::floor(whole(std::min(left, right)))) - 1;
  const int y0 = static_cast<int>(std::floor(whole(std::min(top, bottom)))) - 1;
  const int x1 = static_cast<int>(std::ceil(whole(std::max(left, right)))) + 1;
  const int y1 = static_cast<int>(std::ceil(whole(std::max(top, bottom)))) + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

// The colour an opaque or folded paint leaves, as the renderer stores it; a fold's is
// worked out on the pixel `at` of the fold being painted, which that fold then covers.
const SDL_Color& Painter::SolidColor(std::size_t paint, const PixelRect& at) {
  // Each colour is worked out at most once a frame, and just when a fold that is painted needs it.
  if (!solidKnown_[paint]) {
    const SDL_Color own = Bytes(colors_[paint]);
    const int under = steps_[paint].under;
    // A fold may lie on another fold, so this follows the chain down to an opaque paint, whose
    // `under` is -1. It ends because a fold lies on an earlier paint. Skipped folds on the way are
    // worked out here as well, which is why the plan keeps their `under`.
    solids_[paint] = under >= 0 ? BlendOnSolid(SolidColor(static_cast<std::size_t>(under), at), own, at) : own;
    solidKnown_[paint] = true;
  }
  return solids_[paint];
}

// The renderer's own blend of `over` on `under`, on one pixel, read back: the folded
// fill then matches the blended one bit for bit, whatever the output's pixel format.
SDL_Color Painter::BlendOnSolid(SDL_Color under, SDL_Color over, const PixelRect& at) {
  // The fold's area is already cut to the clip and not empty, so its corner is a pixel that may be
  // drawn on.
  const SDL_Rect pixel{at.x, at.y, 1, 1};
  // Blending is off for the first fill so that the pixel holds exactly `under`, whatever was
  // there; the second fill then blends over it as the plain command would.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, under.r, under.g, under.b, under.a);
  SDL_RenderFillRect(renderer_, &pixel);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, over.r, over.g, over.b, over.a);
  SDL_RenderFillRect(renderer_, &pixel);
  std::uint8_t rgba[4] = {under.r, under.g, under.b, under.a};
  // RGBA32 puts the bytes in the order r, g, b, a on any machine, matching the array. Reading back
  // makes SDL carry out its queued drawing first, a cost that SolidColor limits by keeping the
  // result.
  if (SDL_RenderReadPixels(renderer_, &pixel, SDL_PIXELFORMAT_RGBA32, rgba, 4) != 0)
    planned_ = false;  // a renderer that cannot read back paints every command from here on
  return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

void Painter::FillSolid(const SDL_FRect& rect, SDL_Color color) {
  // The colour already contains the blend, so it is written as it is even when its alpha is below
  // 255; blending again would apply it twice.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderFillRectF(renderer_, &rect);
}

void Painter::SetColor(Color color) {
  SDL_SetRenderDrawBlendMode(renderer_, IsOpaque(color) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
}

void Painter::Fill(const DrawCommand& c) {
  SetColor(c.color);
  SDL_FRect r = ToSdl(viewport_, c.rect);
  SDL_RenderFillRectF(renderer_, &r);
}

void Painter::Outline(const DrawCommand& c) {
  SetColor(c.color);
  SDL_FRect r = ToSdl(viewport_, c.rect);
  SDL_RenderDrawRectF(renderer_, &r);
  // A second rectangle one pixel further in makes the line two pixels thick: a box 10 wide gets an
  // inner one 8 wide. A box 2 wide or less gets the outer line alone.
  SDL_FRect inner{r.x + 1, r.y + 1, r.w - 2, r.h - 2};
  if (inner.w > 0 && inner.h > 0) SDL_RenderDrawRectF(renderer_, &inner);
}

void Painter::Shape(const DrawCommand& c) {
  SDL_FRect r = ToSdl(viewport_, c.rect);
  // Geometry without a texture takes its colours from the vertices, so the draw colour set here
  // has no part in it.
  SetColor(c.color);  // the blend of the shape
  SDL_Color color{Channel(c.color.r), Channel(c.color.g), Channel(c.color.b), Channel(c.color.a)};
  std::vector<SDL_Vertex> points;
  std::vector<int> triangles;
  auto at = [&](float x, float y) {
    points.push_back({{x, y}, color, {0, 0}});
    return static_cast<int>(points.size()) - 1;
  };
  auto quad = [&](float x0, float y0, float x1, float y1) {
    // The corners run clockwise from the upper left, and the two triangles share the diagonal from
    // a to d.
    const int a = at(x0, y0), b = at(x1, y0), d = at(x1, y1), e = at(x0, y1);
    triangles.insert(triangles.end(), {a, b, d, a, d, e});
  };
  auto ellipse = [&](float cx, float cy, float rx, float ry) {
    const int centre = at(cx, cy);
    // The loop includes the last step, so 33 outline points are added and the last falls on the
    // first to close the fan.
    for (int k = 0; k <= kRoundSegments; ++k) {
      const float angle = 2 * 3.14159265f * static_cast<float>(k) / kRoundSegments;
      at(cx + rx * std::cos(angle), cy + ry * std::sin(angle));
      // Outline point k sits at index centre + 1 + k, so this triangle joins points k - 1 and k.
      // At k = 1 it uses centre + 1 and centre + 2.
      if (k > 0) triangles.insert(triangles.end(), {centre, centre + k, centre + k + 1});
    }
  };
  if (c.kind == DrawKind::Round) {
    ellipse(r.x + r.w / 2, r.y + r.h / 2, r.w / 2, r.h / 2);
  } else if (c.kind == DrawKind::Banner) {
    // A ribbon: a band with a notch cut into each end.
    const float notch = std::min(r.h * 0.3f, r.w / 4), mid = r.y + r.h / 2;
    // The band stops short of both ends by the notch. In a box of 100 by 20 the notch is min(6,
    // 25) = 6, so it runs from 6 to 94.
    quad(r.x + notch, r.y, r.x + r.w - notch, r.y + r.h);
    // Each end gets two triangles that meet at the middle of the band's edge, which leaves a V
    // open toward the outside.
    for (const float end : {r.x, r.x + r.w}) {
      const float inner = end == r.x ? r.x + notch : r.x + r.w - notch;
      const int top = at(end, r.y), topInner = at(inner, r.y), middle = at(inner, mid);
      const int bottom = at(end, r.y + r.h), bottomInner = at(inner, r.y + r.h);
      triangles.insert(triangles.end(), {top, topInner, middle, middle, bottomInner, bottom});
    }
  } else {
    // A standing figure: a round head over a body a little narrower than the box.
    const float head = std::min(r.w, r.h * 0.35f);
    // In a box of 40 by 100 the head is min(40, 35) = 35 across, and the body starts at 36.75,
    // just below it, and runs from 6 to 34.
    ellipse(r.x + r.w / 2, r.y + head / 2, head / 2, head / 2);
    quad(r.x + r.w * 0.15f, r.y + head * 1.05f, r.x + r.w * 0.85f, r.y + r.h);
  }
  SDL_RenderGeometry(renderer_, nullptr, points.data(), static_cast<int>(points.size()), triangles.data(),
                     static_cast<int>(triangles.size()));
}

void Painter::Marker(const DrawCommand& c) {
  // A diamond at the centre, as wide as the smaller side of the rectangle.
  SDL_FRect r = ToSdl(viewport_, c.rect);
  // At least 3 pixels, so that a tiny rectangle still shows: one of 10 by 4 gets max(3, 2) = 3, a
  // diamond 6 wide.
  float half = MarkerHalf(r);
  float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
  SetColor(c.color);  // the blend of the shape
  SDL_Color color{Channel(c.color.r), Channel(c.color.g), Channel(c.color.b), Channel(c.color.a)};
  SDL_Vertex v[4] = {{{cx, cy - half}, color, {0, 0}}, {{cx + half, cy}, color, {0, 0}},
                     {{cx, cy + half}, color, {0, 0}}, {{cx - half, cy}, color, {0, 0}}};
  // Two triangles that share the line from the top corner to the bottom one.
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

void Painter::Edge(const std::vector<SDL_FPoint>& corners, Color color) {
  if (corners.size() < 2) return;
  SetColor(color);
  std::vector<SDL_FPoint> closed = corners;
  // SDL joins the points in order without closing the line, so the first corner is repeated at the
  // end.
  closed.push_back(corners.front());
  SDL_RenderDrawLinesF(renderer_, closed.data(), static_cast<int>(closed.size()));
}

void Painter::Ellipse(const DrawCommand& c) {
  constexpr int kSteps = 32;
  SDL_FRect r = ToSdl(viewport_, c.rect);
  const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
  std::vector<SDL_FPoint> corners;
  // Stops before the full turn, since Edge adds the closing point itself.
  for (int i = 0; i < kSteps; ++i) {
    const float a = 2 * 3.14159265f * static_cast<float>(i) / kSteps;
    corners.push_back({cx + r.w / 2 * std::cos(a), cy + r.h / 2 * std::sin(a)});
  }
  Edge(corners, c.color);
}

void Painter::Polygon(const DrawCommand& c) {
  std::vector<SDL_FPoint> corners;
  for (int i = 0; i < c.pointCount; ++i) {
    // The corners are mapped just as AreaOf maps them, so the planned bounds hold the line drawn
    // here.
    const Vector2 p = c.points[static_cast<std::size_t>(i)];
    corners.push_back({viewport_.WindowX(p.x), viewport_.WindowY(p.y)});
  }
  Edge(corners, c.color);
}

Painter::CachedText& Painter::LaidOut(const DrawCommand& c, float boxWidth, float boxHeight) {
  int px = FontLibrary::PixelSize(c.fontSize * viewport_.scale);
  // The box's size enters the key in whole pixels, so a change of a fraction that gives the same
  // pixels reuses the layout made for the first one.
  std::string key = TextKey(c, px, ToPixel(boxWidth), ToPixel(boxHeight));
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TextStyle base{c.color, static_cast<float>(px), false, false};
    auto runs = ParseRichText(c.text, base, viewport_.scale);
    it = texts_.emplace(std::move(key), CachedText{LayOutText(runs, boxWidth, boxHeight, c.alignment, fonts_)}).first;
  }
  // Stamped on a hit as well as on a new entry; Forget goes by this.
  it->second.lastFrame = frame_;
  return it->second;
}

void Painter::MeasureLetters(CachedText& text) {
  // The bounds belong to the layout and stay good even after Forget drops the letter textures,
  // which Letters makes again when needed.
  if (text.measured) return;
  bool first = true;
  for (const PlacedRun& run : text.block.runs) {
    const CachedTexture& letters = Letters(run);
    const float right = run.x + static_cast<float>(letters.width), bottom = run.y + static_cast<float>(letters.height);
    // The first run sets the bounds outright; starting from zero would stretch them to the box's
    // corner.
    text.left = first ? run.x : std::min(text.left, run.x);
    text.top = first ? run.y : std::min(text.top, run.y);
    text.right = first ? right : std::max(text.right, right);
    text.bottom = first ? bottom : std::max(text.bottom, bottom);
    first = false;
  }
  text.measured = true;
}

const Painter::CachedTexture& Painter::Letters(const PlacedRun& run) {
  const Color& c = run.style.color;
  // Packs size, bold and italic into one number without overlap: 16 pixels in bold, not italic, is
  // 16 * 4 + 2 = 66.
  const int look = FontLibrary::PixelSize(run.style.size) * 4 + (run.style.bold ? 2 : 0) + (run.style.italic ? 1 : 0);
  std::string key = run.text;
  AppendNumbers(key, {look, static_cast<int>(Channel(c.r)), static_cast<int>(Channel(c.g)),
                      static_cast<int>(Channel(c.b)), static_cast<int>(Channel(c.a))});
  auto it = letters_.find(key);
  if (it == letters_.end()) {
    CachedTexture made;
    TTF_Font* face = fonts_.Face(run.style);
    // Rasterized in its colour: a plain blend of the letters is much faster than a tinted one.
    SDL_Color color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
    SDL_Surface* surface = face ? TTF_RenderUTF8_Blended(face, run.text.c_str(), color) : nullptr;
    if (surface) {
      made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      made.width = surface->w;
      made.height = surface->h;
      SDL_FreeSurface(surface);
    }
    // Stored even when there is no face or the rendering failed, so the attempt is not repeated on
    // every frame; DrawRun passes over an entry without a texture.
    it = letters_.emplace(std::move(key), made).first;
  }
  it->second.lastFrame = frame_;
  return it->second;
}

void Painter::DrawRun(const PlacedRun& run, float left, float top) {
  const CachedTexture& letters = Letters(run);
  if (!letters.texture) return;
  SDL_FRect to{left + run.x, top + run.y, static_cast<float>(letters.width), static_cast<float>(letters.height)};
  SDL_RenderCopyF(renderer_, letters.texture, nullptr, &to);
}

void Painter::Text(const DrawCommand& c, const CachedText* laidOut) {
  SDL_FRect box = ToSdl(viewport_, c.rect);
  // The plan's layout is used when there is one; otherwise the text is looked up or laid out here.
  const TextBlock& block = laidOut ? laidOut->block : LaidOut(c, box.w, box.h).block;
  for (const PlacedRun& run : block.runs) DrawRun(run, box.x, box.y);
}

void Painter::Label(const DrawCommand& c) {
  SDL_FRect box = ToSdl(viewport_, c.rect);
  float px = static_cast<float>(FontLibrary::PixelSize(kLabelFontSize * viewport_.scale));
  // Settled by size alone, before the font has to measure the name.
  if (box.h < px || box.w < 2 * px || c.text.empty()) return;  // too small to carry a name
  TextStyle style{TextColorOn(c.color), px, false, false};
  // A name that the rectangle cannot hold whole is not drawn: cut off, it reads as nothing.
  if (fonts_.Width(c.text, style) + 6 > box.w || fonts_.LineHeight(style) + 4 > box.h) return;
  // Keeps the letters inside the rectangle, which is the area AreaOf reports for a label.
  PushClip(DrawCommand::PushClip(c.rect));
  // Checked again because the clip just pushed may be empty even though the one around it was not.
  if (!Hidden()) {
    float lower = ui::AlignmentShare(c.alignment).y;
    PlacedRun run{std::string(c.text), style, 0, 0};
    // The share divides the height left over inside a margin of 2 pixels. With a box 30 high and a
    // line of 16, 10 are left, so a share of 0.5 starts the name 2 + 5 = 7 pixels down.
    DrawRun(run, box.x + 3, box.y + 2 + (box.h - 4 - fonts_.LineHeight(style)) * lower);
  }
  PopClip();
}

PixelRect Painter::ClipInside(const PixelRect& clip, const Rect& rect) const {
  // Used for planning and for painting alike, so both cut by the same pixels. A nested clip can
  // only shrink the one around it.
  return Intersect(clip, viewport_.ToWindow(rect));
}

void Painter::PushClip(const DrawCommand& c) {
  clips_.push_back(ClipInside(clips_.back(), c.rect));
  ApplyClip();
}

void Painter::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();  // the screen's own clip stays
  // Sets the outer clip again, also after an empty one that never reached SDL.
  ApplyClip();
}

void Painter::ApplyClip() {
  const PixelRect& r = clips_.back();
  if (r.empty()) return;  // nothing is drawn while it is empty
  SDL_Rect rect{r.x, r.y, r.w, r.h};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void Painter::Forget() {
  std::erase_if(texts_, [&](const auto& entry) { return frame_ - entry.second.lastFrame > kKeepFrames; });
  std::erase_if(letters_, [&](const auto& entry) {
    if (frame_ - entry.second.lastFrame <= kKeepFrames) return false;
    // The cache owns the texture, so it is destroyed before its entry goes; erasing the entry
    // alone would lose the pointer.
    if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

}  // namespace engine::render
