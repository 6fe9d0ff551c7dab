#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

// Frames a laid-out text or a texture is kept without being drawn.
constexpr long long kKeepFrames = 120;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_FRect ToSdl(const Viewport& v, const Rect& r) {
  return {v.WindowX(r.xMin()), v.WindowY(r.yMax()), r.width * v.scale, r.height * v.scale};
}

// Letters that read on a fill: dark on light colours, light on dark ones.
Color LabelColor(Color fill) {
  float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
  return luminance > 0.55f ? Color{0.08f, 0.08f, 0.10f, 0.85f} : Color{1, 1, 1, 0.9f};
}

std::string TextKey(const DrawCommand& c, int px, int boxWidth, int boxHeight) {
  std::string key(c.text);
  key.push_back('\0');
  for (int v : {px, boxWidth, boxHeight, static_cast<int>(c.alignment), static_cast<int>(Channel(c.color.r)),
                static_cast<int>(Channel(c.color.g)), static_cast<int>(Channel(c.color.b)),
                static_cast<int>(Channel(c.color.a))}) {
    key += std::to_string(v);
    key.push_back(',');
  }
  return key;
}

}  // namespace

Painter::~Painter() {
  for (auto& [key, t] : letters_)
    if (t.texture) SDL_DestroyTexture(t.texture);
}

void Painter::Paint(const DrawList& list, const Viewport& viewport, Color background) {
  ++frame_;
  viewport_ = viewport;
  SDL_RenderSetClipRect(renderer_, nullptr);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  clips_.assign(1, Intersect(viewport.Screen(), {0, 0, width, height}));
  if (!(clips_[0] == PixelRect{0, 0, width, height})) {  // bars around the screen
    SetColor(kBars);
    SDL_RenderClear(renderer_);
  }
  ApplyClip();
  if (!Hidden()) {
    SetColor(background);
    SDL_Rect screen{clips_[0].x, clips_[0].y, clips_[0].w, clips_[0].h};
    SDL_RenderFillRect(renderer_, &screen);
  }
  for (const DrawCommand& c : list) {
    switch (c.kind) {
      case DrawKind::PushClip: PushClip(c); break;
      case DrawKind::PopClip: PopClip(); break;
      case DrawKind::Fill: if (!Hidden()) Fill(c); break;
      case DrawKind::Outline: if (!Hidden()) Outline(c); break;
      case DrawKind::Marker: if (!Hidden()) Marker(c); break;
      case DrawKind::Ellipse: if (!Hidden()) Ellipse(c); break;
      case DrawKind::Polygon: if (!Hidden()) Polygon(c); break;
      case DrawKind::Text: if (!Hidden()) Text(c); break;
      case DrawKind::Label: if (!Hidden()) Label(c); break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (frame_ % 60 == 0) Forget();
}

void Painter::SetColor(Color color) {
  // What is opaque replaces what is under it: the renderer's plain fill, much faster than a blend.
  SDL_SetRenderDrawBlendMode(renderer_, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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
  SDL_FRect inner{r.x + 1, r.y + 1, r.w - 2, r.h - 2};
  if (inner.w > 0 && inner.h > 0) SDL_RenderDrawRectF(renderer_, &inner);
}

void Painter::Marker(const DrawCommand& c) {
  // A diamond at the centre, as wide as the smaller side of the rectangle.
  SDL_FRect r = ToSdl(viewport_, c.rect);
  float half = std::max(3.0f, std::min(r.w, r.h) / 2);
  float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
  SetColor(c.color);  // the blend of the shape
  SDL_Color color{Channel(c.color.r), Channel(c.color.g), Channel(c.color.b), Channel(c.color.a)};
  SDL_Vertex v[4] = {{{cx, cy - half}, color, {0, 0}}, {{cx + half, cy}, color, {0, 0}},
                     {{cx, cy + half}, color, {0, 0}}, {{cx - half, cy}, color, {0, 0}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

void Painter::Edge(const std::vector<SDL_FPoint>& corners, Color color) {
  if (corners.size() < 2) return;
  SetColor(color);
  std::vector<SDL_FPoint> closed = corners;
  closed.push_back(corners.front());
  SDL_RenderDrawLinesF(renderer_, closed.data(), static_cast<int>(closed.size()));
}

void Painter::Ellipse(const DrawCommand& c) {
  constexpr int kSteps = 32;
  SDL_FRect r = ToSdl(viewport_, c.rect);
  const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
  std::vector<SDL_FPoint> corners;
  for (int i = 0; i < kSteps; ++i) {
    const float a = 2 * 3.14159265f * static_cast<float>(i) / kSteps;
    corners.push_back({cx + r.w / 2 * std::cos(a), cy + r.h / 2 * std::sin(a)});
  }
  Edge(corners, c.color);
}

void Painter::Polygon(const DrawCommand& c) {
  std::vector<SDL_FPoint> corners;
  for (int i = 0; i < c.pointCount; ++i) {
    const Vector2 p = c.points[static_cast<std::size_t>(i)];
    corners.push_back({viewport_.WindowX(p.x), viewport_.WindowY(p.y)});
  }
  Edge(corners, c.color);
}

const TextBlock& Painter::LaidOut(const DrawCommand& c, float boxWidth, float boxHeight) {
  int px = FontLibrary::PixelSize(c.fontSize * viewport_.scale);
  std::string key = TextKey(c, px, ToPixel(boxWidth), ToPixel(boxHeight));
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TextStyle base{c.color, static_cast<float>(px), false, false};
    auto runs = ParseRichText(c.text, base, viewport_.scale);
    it = texts_.emplace(std::move(key), CachedText{LayOutText(runs, boxWidth, boxHeight, c.alignment, fonts_)}).first;
  }
  it->second.lastFrame = frame_;
  return it->second.block;
}

const Painter::CachedTexture& Painter::Letters(const PlacedRun& run) {
  const Color& c = run.style.color;
  std::string key = run.text;
  key.push_back('\0');
  for (int v : {FontLibrary::PixelSize(run.style.size) * 4 + (run.style.bold ? 2 : 0) + (run.style.italic ? 1 : 0),
                static_cast<int>(Channel(c.r)), static_cast<int>(Channel(c.g)), static_cast<int>(Channel(c.b)),
                static_cast<int>(Channel(c.a))}) {
    key += std::to_string(v);
    key.push_back(',');
  }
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

void Painter::Text(const DrawCommand& c) {
  SDL_FRect box = ToSdl(viewport_, c.rect);
  const TextBlock& block = LaidOut(c, box.w, box.h);
  for (const PlacedRun& run : block.runs) DrawRun(run, box.x, box.y);
}

void Painter::Label(const DrawCommand& c) {
  SDL_FRect box = ToSdl(viewport_, c.rect);
  float px = static_cast<float>(FontLibrary::PixelSize(kLabelFontSize * viewport_.scale));
  if (box.h < px || box.w < 2 * px || c.text.empty()) return;  // too small to carry a name
  PushClip(DrawCommand::PushClip(c.rect));
  if (!Hidden()) {
    TextStyle style{LabelColor(c.color), px, false, false};
    float lower = ui::AlignmentShare(c.alignment).y;
    PlacedRun run{std::string(c.text), style, 0, 0};
    DrawRun(run, box.x + 3, box.y + 2 + (box.h - 4 - fonts_.LineHeight(style)) * lower);
  }
  PopClip();
}

void Painter::PushClip(const DrawCommand& c) {
  clips_.push_back(Intersect(clips_.back(), viewport_.ToWindow(c.rect)));
  ApplyClip();
}

void Painter::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();  // the screen's own clip stays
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
    if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

}  // namespace engine::render
