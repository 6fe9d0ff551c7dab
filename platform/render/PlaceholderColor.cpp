#include "platform/render/PlaceholderColor.h"

#include <cmath>
#include <cstdint>

namespace engine::render {

namespace {

std::uint32_t Fnv1a(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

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

}  // namespace

Color PlaceholderColor(std::string_view spriteName) {
  std::uint32_t hash = Fnv1a(spriteName);
  // Mid saturation and brightness: distinct from each other, and dark text stays legible on them.
  float hue = static_cast<float>(hash % 360);
  float saturation = 0.35f + static_cast<float>((hash >> 9) % 30) / 100;
  float value = 0.70f + static_cast<float>((hash >> 17) % 20) / 100;
  return FromHsv(hue, saturation, value);
}

}  // namespace engine::render
