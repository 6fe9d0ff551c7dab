/*
 * Stores pictures as flat byte arrays and copies pixels from a render texture into a readable one.
 * A single static pointer names the active render texture, and ReadPixels takes its source from
 * there, so SetActive has to come first. The pointer does not own the texture.
 */
#include "platform/engine/Textures.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"

namespace engine {

namespace {

RenderTexture*& Active() {
  static RenderTexture* active = nullptr;
  return active;
}

// Clamping first keeps the cast within 0 to 255, and adding 0.5 rounds to the nearest: 0.5 gives
// 127.5 + 0.5 = 128.
std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

std::size_t PixelCount(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::max(1, width)), height_(std::max(1, height)), depth_(depthBits) {
  Create();
}

RenderTexture::~RenderTexture() {
  // Without this reset a later ReadPixels would follow a pointer to a destroyed texture.
  if (Active() == this) Active() = nullptr;
  Camera::ForgetTargetTexture(*this);
}

void RenderTexture::Create() {
  // Existing pixels are left alone, so it can be called before any use without losing the picture.
  if (rgba_.empty()) rgba_.assign(PixelCount(width_, height_) * 4, 0);
}

void RenderTexture::Clear(Color color) {
  Create();
  const std::uint8_t pixel[4] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
  for (std::size_t i = 0; i < rgba_.size(); i += 4) std::copy(pixel, pixel + 4, rgba_.begin() + static_cast<std::ptrdiff_t>(i));
}

RenderTexture* RenderTexture::active() { return Active(); }
void RenderTexture::SetActive(RenderTexture* texture) { Active() = texture; }

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : width_(std::max(1, width)), height_(std::max(1, height)), format_(format), mipChain_(mipChain) {
  pixels_.assign(PixelCount(width_, height_) * static_cast<std::size_t>(BytesPerPixel()), 0);
}

bool Texture2D::ReadPixels(int x, int y, int width, int height, int destX, int destY) {
  RenderTexture* source = RenderTexture::active();
  if (!source) {
    Debug::LogError("ReadPixels needs an active render texture");
    return false;
  }
  // A released source has an empty array; making it again, all zero, keeps the copy below within
  // bounds.
  source->Create();
  const int bytes = BytesPerPixel();
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      const int sx = x + column, sy = y + row, dx = destX + column, dy = destY + row;
      // Each pixel is tested on its own, which clips the rectangle: with x = -2, columns 0 and 1
      // are skipped and column 2 copies source column 0 to destX + 2.
      if (sx < 0 || sy < 0 || sx >= source->width() || sy >= source->height()) continue;
      if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) continue;
      const std::size_t from = (static_cast<std::size_t>(sy) * static_cast<std::size_t>(source->width()) +
                                static_cast<std::size_t>(sx)) * 4;
      const std::size_t to = (static_cast<std::size_t>(dy) * static_cast<std::size_t>(width_) +
                              static_cast<std::size_t>(dx)) * static_cast<std::size_t>(bytes);
      // The source has 4 bytes a pixel; an RGB24 target takes the first 3 and drops alpha.
      std::copy_n(source->rgba().begin() + static_cast<std::ptrdiff_t>(from), bytes,
                  pixels_.begin() + static_cast<std::ptrdiff_t>(to));
    }
  return true;
}

Color Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const int bytes = BytesPerPixel();
  const std::size_t at =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) *
      static_cast<std::size_t>(bytes);
  auto channel = [&](int i) { return static_cast<float>(pixels_[at + static_cast<std::size_t>(i)]) / 255.0f; };
  return {channel(0), channel(1), channel(2), bytes == 4 ? channel(3) : 1.0f};
}

}  // namespace engine
