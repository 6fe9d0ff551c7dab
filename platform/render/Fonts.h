#pragma once
// The window's fonts: one font file (a CJK font that also holds Latin letters, so all
// the game's languages show) read whole when the window opens, so no frame waits on the
// disk; faces are made from the bytes in memory for every pixel size and style asked.
// It measures texts for the layout (TextMetrics) at the sizes the painter draws them.

#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/FontFile.h"
#include "platform/render/TextLayout.h"

namespace engine::render {

class FontLibrary : public TextMetrics {
 public:
  FontLibrary() = default;
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary() override;

  // Reads the font file and checks that it makes a face; false with the reason.
  bool Load(const std::string& path, std::string& error);

  // The face for the style's size (whole pixels, at least 1) and weight; null when the
  // font cannot make it.
  TTF_Font* Face(const TextStyle& style);
  static int PixelSize(float size);

  float Width(std::string_view text, const TextStyle& style) override;
  float Ascent(const TextStyle& style) override;
  float LineHeight(const TextStyle& style) override;

 private:
  static std::uint32_t FaceKey(const TextStyle& style);

  std::vector<unsigned char> bytes_;
  std::unordered_map<std::uint32_t, TTF_Font*> faces_;
  std::unordered_map<std::string, float> widths_;  // measured texts, by text and face
};

// The font library started and the font loaded, for as long as it lives.
class FontSession {
 public:
  // Null, with the reason, when the font library does not start or the font cannot be read.
  static std::unique_ptr<FontSession> Open(const std::string& fontFile, std::string& error);
  FontSession(const FontSession&) = delete;
  FontSession& operator=(const FontSession&) = delete;
  ~FontSession();

  FontLibrary& fonts() { return *fonts_; }

 private:
  FontSession() = default;
  std::unique_ptr<FontLibrary> fonts_;
};

}  // namespace engine::render
