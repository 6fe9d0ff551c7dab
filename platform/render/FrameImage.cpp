/*
 * Reads pixels out of a drawn frame, counts its colours, and carries it to and from PNG files.
 * Both directions go through an SDL surface in RGBA32, whose bytes lie in memory in the same order
 * as the image's own. Failures come back as false, with the reason in the error string.
 */
#include "platform/render/FrameImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unordered_set>

namespace engine::render {

Color FrameImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  // Four bytes a pixel, row after row: in an image 4 wide, the pixel (1, 2) starts at byte (2 * 4
  // + 1) * 4 = 36.
  const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

int FrameImage::DistinctColors() const {
  std::unordered_set<std::uint32_t> colors;
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
    colors.insert(static_cast<std::uint32_t>(rgba[i]) << 24 | static_cast<std::uint32_t>(rgba[i + 1]) << 16 |
                  static_cast<std::uint32_t>(rgba[i + 2]) << 8 | rgba[i + 3]);
  return static_cast<int>(colors.size());
}

bool FrameImage::SavePng(const std::string& path, std::string& error) const {
  if (empty()) {
    error = "there is no drawn frame to write";
    return false;
  }
  // The surface borrows the image's memory instead of copying it, so rgba must stay put until the
  // surface is freed; freeing it leaves the pixels alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  bool written = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!written) error = "cannot write " + path + ": " + IMG_GetError();
  SDL_FreeSurface(surface);
  return written;
}

bool FrameImage::LoadPng(const std::string& path, FrameImage& out, std::string& error) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    error = "cannot read " + path + ": " + IMG_GetError();
    return false;
  }
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!converted) {
    error = SDL_GetError();
    return false;
  }
  // The output is first touched here, so a file that fails to load leaves it as it was.
  out.width = converted->w;
  out.height = converted->h;
  out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
  SDL_LockSurface(converted);
  for (int y = 0; y < out.height; ++y) {
    // SDL may pad its rows, so the source steps by pitch while the packed copy steps by width * 4.
    const auto* row = static_cast<const std::uint8_t*>(converted->pixels) + static_cast<std::ptrdiff_t>(y) * converted->pitch;
    std::copy(row, row + out.width * 4, out.rgba.begin() + static_cast<std::ptrdiff_t>(y) * out.width * 4);
  }
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  return true;
}

}  // namespace engine::render
