// The software renderer's planned frames: which paints are skipped or folded, and that a
// planned frame is the very picture of one painted command by command.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SceneTrees.h"
#include "platform/engine/Engine.h"
#include "platform/render/FrameDrawing.h"
#include "platform/render/Overdraw.h"
#include "platform/render/Painter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace engine;
using namespace engine::render;
using Kind = PaintArea::Kind;
using Action = PaintStep::Action;

namespace {

struct Expected {
  Action action;
  int under;
};

TEST(Overdraw, CoveredPaintsAreSkippedAndBlendsOnOneSolidColourFold) {
  struct Case {
    const char* what;
    std::vector<PaintArea> areas;
    std::vector<Expected> steps;
  };
  const PixelRect all{0, 0, 100, 100};
  const Case cases[] = {
      {"a blend on the background folds onto it",
       {{all, Kind::Opaque}, {{10, 10, 20, 20}, Kind::Blend}},
       {{Action::Draw, -1}, {Action::Fold, 0}}},
      {"a blend on a fold folds onto that fold; what the first fold covers whole is skipped",
       {{all, Kind::Opaque}, {all, Kind::Blend}, {{10, 10, 10, 10}, Kind::Blend}},
       {{Action::Skip, -1}, {Action::Fold, 0}, {Action::Fold, 1}}},
      {"a skipped fold still says what it lies on, for the fold over it",
       {{all, Kind::Opaque}, {all, Kind::Blend}, {all, Kind::Blend}},
       {{Action::Skip, -1}, {Action::Skip, 0}, {Action::Fold, 1}}},
      {"a blend on parts of one solid colour that another paint cut apart folds",
       {{all, Kind::Opaque}, {{40, 0, 20, 20}, Kind::Other}, {{0, 10, 30, 30}, Kind::Blend}},
       {{Action::Draw, -1}, {Action::Draw, -1}, {Action::Fold, 0}}},
      {"a blend across two solid colours blends",
       {{{0, 0, 50, 100}, Kind::Opaque}, {{50, 0, 50, 100}, Kind::Opaque}, {{40, 10, 20, 10}, Kind::Blend}},
       {{Action::Draw, -1}, {Action::Draw, -1}, {Action::Draw, -1}}},
      {"a blend on what another paint touched blends; one on the untouched rest folds",
       {{all, Kind::Opaque}, {{0, 0, 100, 20}, Kind::Other}, {{0, 10, 100, 20}, Kind::Blend},
        {{0, 30, 100, 20}, Kind::Blend}},
       {{Action::Draw, -1}, {Action::Draw, -1}, {Action::Draw, -1}, {Action::Fold, 0}}},
      {"a paint that two later opaque fills cover between them is skipped",
       {{{10, 10, 30, 10}, Kind::Other}, {{0, 0, 20, 50}, Kind::Opaque}, {{20, 0, 30, 50}, Kind::Opaque}},
       {{Action::Skip, -1}, {Action::Draw, -1}, {Action::Draw, -1}}},
      {"a blend that does not fold covers nothing",
       {{{10, 10, 30, 10}, Kind::Other}, {all, Kind::Blend}},
       {{Action::Draw, -1}, {Action::Draw, -1}}},
      {"a paint of no pixels neither covers nor is covered",
       {{{20, 20, 0, 0}, Kind::Other}, {{}, Kind::Opaque}, {{20, 20, 5, 5}, Kind::Blend}},
       {{Action::Draw, -1}, {Action::Draw, -1}, {Action::Draw, -1}}},
  };
  for (const Case& c : cases) {
    const std::vector<PaintStep> steps = PlanOverdraw(c.areas);
    ASSERT_EQ(steps.size(), c.steps.size()) << c.what;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      EXPECT_EQ(steps[i].action, c.steps[i].action) << c.what << ", paint " << i;
      EXPECT_EQ(steps[i].under, c.steps[i].under) << c.what << ", paint " << i;
    }
  }
}

// A software renderer drawing into memory in the given pixel format, with its painter.
class Canvas {
 public:
  Canvas(int width, int height, Uint32 format, FontLibrary& fonts, Overdraw overdraw)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
    if (renderer_) painter_ = std::make_unique<Painter>(renderer_, fonts, overdraw);
  }
  ~Canvas() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  bool ready() const { return painter_ != nullptr; }
  std::vector<Uint8> Paint(const DrawList& list, Color background = Painter::kBackground) {
    painter_->Paint(list, Viewport::Fit(surface_->w, surface_->h, {1080, 1920}), background);
    const auto* bytes = static_cast<const Uint8*>(surface_->pixels);
    return {bytes, bytes + static_cast<std::ptrdiff_t>(surface_->pitch) * surface_->h};
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<Painter> painter_;
};

class PlannedFrames : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    fonts_ = FontSession::Open(kDefaultFontFile, error);
    ASSERT_TRUE(fonts_) << error;
  }

  // Paints the frames (each made just before it is painted: a list lives only as long
  // as its frame) planned and command by command, at each size and pixel format, and
  // expects the same bytes after every frame.
  void ExpectSamePictures(int frames, const std::function<DrawList(int frame)>& makeFrame,
                          Color background = Painter::kBackground) {
    struct Target {
      int width, height;
      Uint32 format;
    };
    // The window's format on a 24-bit display and a camera texture's, at sizes with
    // fractional edges and with bars.
    const Target targets[] = {{540, 960, SDL_PIXELFORMAT_RGB888},
                              {1080, 1920, SDL_PIXELFORMAT_RGB888},
                              {700, 1000, SDL_PIXELFORMAT_RGB888},
                              {333, 777, SDL_PIXELFORMAT_RGBA32}};
    std::vector<std::unique_ptr<Canvas>> planned, painted;
    for (const Target& t : targets) {
      planned.push_back(std::make_unique<Canvas>(t.width, t.height, t.format, fonts_->fonts(), Overdraw::Planned));
      painted.push_back(std::make_unique<Canvas>(t.width, t.height, t.format, fonts_->fonts(), Overdraw::Painted));
      ASSERT_TRUE(planned.back()->ready() && painted.back()->ready()) << SDL_GetError();
    }
    for (int f = 0; f < frames; ++f) {
      const DrawList list = makeFrame(f);
      for (std::size_t t = 0; t < planned.size(); ++t) {
        const std::vector<Uint8> a = planned[t]->Paint(list, background), b = painted[t]->Paint(list, background);
        ASSERT_EQ(a.size(), b.size());
        EXPECT_TRUE(std::memcmp(a.data(), b.data(), a.size()) == 0)
            << targets[t].width << "x" << targets[t].height << ", frame " << f << ": the planned picture differs";
      }
    }
  }

  std::unique_ptr<FontSession> fonts_;
};

// Fills, folds and skips at awkward edges: fractional corners, no width or less,
// clips, texts, shapes and lines between the fills.
DrawList AwkwardFrame(float shift) {
  using ui::TextAnchor;
  const Color solid{0.2f, 0.3f, 0.4f, 1}, half{0.9f, 0.5f, 0.1f, 0.5f}, faint{1, 1, 1, 0.13f};
  DrawList list;
  auto fill = [&](ui::Rect r, Color c) { list.push_back(DrawCommand::Shape(DrawKind::Fill, r, c)); };
  fill({0.3f + shift, 960.7f, 1080, 670.2f}, solid);
  fill({0.3f + shift, 960.7f, 1080, 670.2f}, {0.1f, 0.1f, 0.1f, 0.94f});  // folds on the fill
  fill({20.5f, 1055.25f, 1040, 560.5f}, {1, 1, 1, 0.2f});                  // folds on that fold
  list.push_back(DrawCommand::Text({40, 1400, 600, 120}, {1, 1, 1, 1}, "金币 <b>12.5万</b> Gold", 48,
                                   TextAnchor::MiddleLeft));
  fill({30, 1380, 700, 200}, half);         // over the letters: blends
  fill({30, 1100, 700, 200}, half);         // beside them: folds
  fill({100, 1200, 0, 50}, {1, 0, 0, 1});   // no width: one pixel
  fill({140, 1200, -3.7f, 50}, faint);      // less than none: one pixel too
  fill({0, 0, 1080, 200.4f}, faint);        // on the background
  list.push_back(DrawCommand::Shape(DrawKind::Round, {200, 300, 150, 150}, half));
  list.push_back(DrawCommand::Shape(DrawKind::Outline, {180, 280, 190, 190}, {0.3f, 0.9f, 0.4f, 0.9f}));
  list.push_back(DrawCommand::Shape(DrawKind::Marker, {260.5f, 360.5f, 2, 2}, {1, 0.5f, 0.2f, 0.9f}));
  list.push_back(DrawCommand::Label({600, 300, 300, 120}, solid, "Art/UI/Frame"));
  fill({150, 250, 800, 300}, {0.6f, 0.6f, 0.6f, 1});  // covers the shapes above: they are skipped
  list.push_back(DrawCommand::PushClip({100.5f, 600.5f, 500, 300}));
  fill({0, 500, 1080, 600}, faint);  // clipped on the background: folds
  list.push_back(DrawCommand::PushClip({2000, 2000, 10, 10}));
  fill({0, 500, 1080, 600}, solid);  // clipped away
  list.push_back(DrawCommand::PopClip());
  list.push_back(DrawCommand::Text({0, 650, 1080, 60}, {0, 0, 0, 0.8f},
                                   "一行很长很长的字，比框还宽，一直写到框的外面去了", 60, TextAnchor::UpperLeft));
  list.push_back(DrawCommand::PopClip());
  list.push_back(DrawCommand::PopClip());  // one too many: the screen's own clip stays
  fill({200, 1700, 1, 30}, {1, 0, 0, 1});     // a pixel wide, just right of the fill after it
  fill({0, 1690, 200.8f, 50}, solid);           // which covers it on no window
  fill({-50000.5f, 1700, 1e9f, 100}, half);  // far off, across the screen
  return list;
}

TEST_F(PlannedFrames, AwkwardFillsTextsAndClipsLookAsPaintedOneByOne) {
  ExpectSamePictures(3, [](int frame) { return AwkwardFrame(frame == 1 ? 0.6f : 0); });
  ExpectSamePictures(1, [](int) { return AwkwardFrame(0); }, {0.1f, 0.5f, 0.2f, 0.6f});  // a background that blends
}

// The renderer tests' screen, drawn from its object tree, as it changes between frames:
// a new gold amount, the panel scrolled, a row's frame half transparent.
TEST_F(PlannedFrames, TheSampleScreenLooksAsPaintedOneByOneAsItChanges) {
  rendertest::SampleScreen screen = rendertest::BuildSampleScreen();
  Runner runner;
  ExpectSamePictures(3, [&](int frame) {
    if (frame == 1) {
      GameObject::Find("UI/TopBar/Gold")->GetComponent<ui::Text>()->text = "<color=#FFD700>13万</color> 金币";
      screen.minesPanel->SetNormalizedPosition({0, 0.5f});
    } else if (frame == 2) {
      screen.rows[1]->gameObject().GetComponent<ui::Image>()->color = {0.85f, 0.8f, 0.7f, 0.5f};
    }
    runner.Step();
    DrawList list;
    DrawFrame(list);
    return list;
  });
}

}  // namespace
