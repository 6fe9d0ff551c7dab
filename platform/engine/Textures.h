#pragma once
// Pictures in memory, 8 bits a channel, rows from the bottom (pixel (0, 0) is the
// lower-left corner, as screen points are). A render texture is what a camera draws
// into (Camera::targetTexture, Camera::Render); a texture takes pixels read back from
// the active render texture.

#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class RenderTexture {
 public:
  // width x height pixels (at least 1 each) with a depth buffer of depthBits (recorded).
  RenderTexture(int width, int height, int depthBits);
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;
  // No camera draws into it and nothing reads from it any more.
  ~RenderTexture();

  int width() const { return width_; }
  int height() const { return height_; }
  int depth() const { return depth_; }
  // RGBA, 4 bytes a pixel; empty once released.
  std::vector<std::uint8_t>& rgba() { return rgba_; }
  const std::vector<std::uint8_t>& rgba() const { return rgba_; }
  bool IsCreated() const { return !rgba_.empty(); }
  void Clear(Color color);
  // Frees the pixels; they come back, cleared, at the next draw.
  void Release() { rgba_ = {}; }
  // Makes the pixels again when released.
  void Create();

  // The render texture ReadPixels reads from (none at first).
  static RenderTexture* active();
  static void SetActive(RenderTexture* texture);

 private:
  int width_, height_, depth_;
  std::vector<std::uint8_t> rgba_;
};

enum class TextureFormat { RGB24, RGBA32 };

class Texture2D {
 public:
  Texture2D(int width, int height, TextureFormat format, bool mipChain);

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  bool hasMipChain() const { return mipChain_; }
  int BytesPerPixel() const { return format_ == TextureFormat::RGB24 ? 3 : 4; }

  // Copies the active render texture's pixels of the rectangle (x, y from the lower
  // left, in its pixels) to this texture from (destX, destY); parts outside either
  // picture are skipped. False, with an error, when no render texture is active.
  bool ReadPixels(int x, int y, int width, int height, int destX, int destY);
  // Marks the pixels as uploaded (there is no graphics device; recorded only).
  void Apply() { ++applyCount_; }
  int applyCount() const { return applyCount_; }

  // Transparent black outside the picture; alpha 1 for RGB24.
  Color GetPixel(int x, int y) const;
  // The pixels as stored, BytesPerPixel() each, rows from the bottom.
  const std::vector<std::uint8_t>& GetRawTextureData() const { return pixels_; }

 private:
  int width_, height_;
  TextureFormat format_;
  bool mipChain_;
  int applyCount_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
