#pragma once
// Puts a frame's draw list into an SDL renderer: the reference screen fitted into the
// output (bars around it), rectangles alpha blended, texts laid out with the window's
// fonts, clips as nested clip rectangles. Laid-out texts and the textures of their
// letters are kept while frames keep drawing them, so a frame that shows what the last
// one showed measures and rasterizes nothing. On the software renderer the frame's
// overdraw is planned first (Overdraw.h): what later opaque fills cover is not painted,
// and blended fills on one solid colour are filled opaque in the colour they blend to.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Fonts.h"
#include "platform/render/Overdraw.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Viewport.h"

namespace engine::render {

// Planned: the overdraw is planned where the renderer is SDL's software one (a GPU's
// blends cost next to nothing, and its pixels are its own). Painted: every command is
// painted as it stands, the picture a planned frame must match.
enum class Overdraw { Planned, Painted };

class Painter {
 public:
  Painter(SDL_Renderer* renderer, FontLibrary& fonts, Overdraw overdraw = Overdraw::Planned);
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
    // Where its letters' textures lie, from the box's upper-left corner (found when
    // first needed; the same for as long as the layout is kept).
    bool measured = false;
    float left = 0, top = 0, right = 0, bottom = 0;
  };
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    long long lastFrame = 0;
  };

  void SetColor(Color color);
  // laidOut: the text's layout when the plan found it already, else null.
  void PaintCommand(const DrawCommand& c, const CachedText* laidOut);
  void Fill(const DrawCommand& c);
  // The planned frame: the pixels each paint touches (the background first, then the
  // commands), the steps planned from them, and the solid colours of the opaque and
  // folded fills.
  void PlanFrame(const DrawList& list, const SDL_Rect& screen, Color background);
  PaintArea AreaOf(const DrawCommand& c, const CachedText*& laidOut);
  PixelRect Touched(float left, float top, float right, float bottom) const;
  const SDL_Color& SolidColor(std::size_t paint, const PixelRect& at);
  SDL_Color BlendOnSolid(SDL_Color under, SDL_Color over, const PixelRect& at);
  void FillSolid(const SDL_FRect& rect, SDL_Color color);
  // The placeholder shapes: an ellipse, a ribbon or a figure in the rectangle.
  void Shape(const DrawCommand& c);
  void Outline(const DrawCommand& c);
  void Marker(const DrawCommand& c);
  void Ellipse(const DrawCommand& c);
  void Polygon(const DrawCommand& c);
  void Edge(const std::vector<SDL_FPoint>& corners, Color color);
  void Text(const DrawCommand& c, const CachedText* laidOut);
  void Label(const DrawCommand& c);
  void PushClip(const DrawCommand& c);
  void PopClip();
  PixelRect ClipInside(const PixelRect& clip, const Rect& rect) const;
  void ApplyClip();
  bool Hidden() const { return clips_.back().empty(); }

  CachedText& LaidOut(const DrawCommand& c, float boxWidth, float boxHeight);
  void MeasureLetters(CachedText& text);
  const CachedTexture& Letters(const PlacedRun& run);
  void DrawRun(const PlacedRun& run, float left, float top);
  void Forget();

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  bool planned_ = false;
  std::vector<PaintArea> areas_;
  std::vector<PaintStep> steps_;
  std::vector<Color> colors_;        // of each paint, as asked
  std::vector<const CachedText*> laidOut_;  // of each text paint
  std::vector<SDL_Color> solids_;    // of each solid paint, worked out when first needed
  std::vector<bool> solidKnown_;
  Viewport viewport_;
  std::vector<PixelRect> clips_;
  long long frame_ = 0;
  std::unordered_map<std::string, CachedText> texts_;
  std::unordered_map<std::string, CachedTexture> letters_;
};

}  // namespace engine::render
