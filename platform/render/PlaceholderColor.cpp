#include "platform/render/PlaceholderColor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::render {

namespace {

std::uint32_t Fnv1a(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  // Bytes are read unsigned, so a non-ASCII name hashes alike where plain char is signed.
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

// Hue is in degrees from 0 up to 360; hue 90, saturation 0.4 and value 0.8 give c 0.32, x 0.16 and
// m 0.48, so (0.64, 0.80, 0.48).
Color FromHsv(float hue, float saturation, float value) {
  float c = value * saturation;
  float h = hue / 60.0f;
  float x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h) % 6) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  float m = value - c;
  return {r + m, g + m, b + m, 1};
}

DrawKind ShapeOf(PlaceholderShape shape) {
  switch (shape) {
    case PlaceholderShape::Round: return DrawKind::Round;
    case PlaceholderShape::Banner: return DrawKind::Banner;
    case PlaceholderShape::Figure: return DrawKind::Figure;
    case PlaceholderShape::Box: break;
  }
  return DrawKind::Fill;
}

// A label of its own reads across the shape: about a third of its smaller side.
constexpr float kLabelShare = 0.3f, kSmallestLabel = 18, kLargestLabel = 64;

}  // namespace

Color TextColorOn(Color fill) {
  float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
  return luminance > 0.55f ? Color{0.08f, 0.08f, 0.10f, 0.85f} : Color{1, 1, 1, 0.9f};
}

void DrawPlaceholder(DrawList& out, const Sprite& sprite, Rect box, Rect filled, Color color, bool showName) {
  const PlaceholderArt& art = sprite.placeholder();
  out.push_back(DrawCommand::Shape(ShapeOf(art.shape), filled, color));
  if (!art.label.empty()) {
    // Sized from box, not filled, so a partial fill keeps its label size: a smaller side of 100
    // gives 30, 40 is raised to 18 and 300 is cut to 64.
    const float size = std::clamp(std::min(box.width, box.height) * kLabelShare, kSmallestLabel, kLargestLabel);
    out.push_back(DrawCommand::Text(box, TextColorOn(color), art.label, size, ui::TextAnchor::MiddleCenter));
  } else if (showName) {
    out.push_back(DrawCommand::Label(box, color, sprite.name()));
  }
}

Color PlaceholderColor(std::string_view spriteName) {
  std::uint32_t hash = Fnv1a(spriteName);
  // Mid saturation and brightness: distinct from each other, and dark text stays legible on them.
  float hue = static_cast<float>(hash % 360);
  // Saturation runs from 0.35 to 0.64, value from 0.70 to 0.89.
  float saturation = 0.35f + static_cast<float>((hash >> 9) % 30) / 100;
  float value = 0.70f + static_cast<float>((hash >> 17) % 20) / 100;
  return FromHsv(hue, saturation, value);
}

}  // namespace engine::render
