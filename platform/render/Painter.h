#pragma once
// Puts a frame's draw list into an SDL renderer: the reference screen fitted into the
// output (bars around it), rectangles alpha blended, texts laid out with the window's
// fonts, clips as nested clip rectangles. Laid-out texts and the textures of their
// letters are kept while frames keep drawing them, so a frame that shows what the last
// one showed measures and rasterizes nothing.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Fonts.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Viewport.h"

namespace engine::render {

class Painter {
 public:
  Painter(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  ~Painter();

  // Clears the output and paints the list fitted into it, over the background colour.
  void Paint(const DrawList& list, const Viewport& viewport, Color background = kBackground);

  // The colour of the bars and of the screen behind everything drawn.
  static constexpr Color kBars{0, 0, 0, 1};
  static constexpr Color kBackground{0.16f, 0.17f, 0.20f, 1};

 private:
  struct CachedText {
    TextBlock block;
    long long lastFrame = 0;
  };
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    long long lastFrame = 0;
  };

  void SetColor(Color color);
  void Fill(const DrawCommand& c);
  void Outline(const DrawCommand& c);
  void Marker(const DrawCommand& c);
  void Ellipse(const DrawCommand& c);
  void Polygon(const DrawCommand& c);
  void Edge(const std::vector<SDL_FPoint>& corners, Color color);
  void Text(const DrawCommand& c);
  void Label(const DrawCommand& c);
  void PushClip(const DrawCommand& c);
  void PopClip();
  void ApplyClip();
  bool Hidden() const { return clips_.back().empty(); }

  const TextBlock& LaidOut(const DrawCommand& c, float boxWidth, float boxHeight);
  const CachedTexture& Letters(const PlacedRun& run);
  void DrawRun(const PlacedRun& run, float left, float top);
  void Forget();

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  Viewport viewport_;
  std::vector<PixelRect> clips_;
  long long frame_ = 0;
  std::unordered_map<std::string, CachedText> texts_;
  std::unordered_map<std::string, CachedTexture> letters_;
};

}  // namespace engine::render
