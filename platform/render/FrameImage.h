#pragma once
// A drawn frame read back from the window (or a PNG read from disk): 8-bit RGBA pixels,
// rows from the top.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine::render {

struct FrameImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;

  bool empty() const { return width <= 0 || height <= 0; }
  // The pixel at (x, y) from the upper-left corner; transparent black outside.
  Color At(int x, int y) const;
  // How many different colours the image holds (a blank frame holds one).
  int DistinctColors() const;

  // Writes the image as a PNG file; false with the reason.
  bool SavePng(const std::string& path, std::string& error) const;
  static bool LoadPng(const std::string& path, FrameImage& out, std::string& error);
};

}  // namespace engine::render
