#include <gtest/gtest.h>

#include "platform/render/Viewport.h"

using namespace engine;
using namespace engine::render;

TEST(Viewport, TheReferenceScreenFillsTheWindowAsFarAsItFitsWithBarsAround) {
  struct Case {
    int width, height;
    float scale, left, top;
  };
  const Case cases[] = {
      {540, 960, 0.5f, 0, 0},      // the default window: no bars
      {900, 960, 0.5f, 180, 0},    // wider: bars left and right
      {540, 1200, 0.5f, 0, 120},   // taller: bars above and below
      {1080, 1920, 1, 0, 0},
  };
  for (const Case& c : cases) {
    Viewport v = Viewport::Fit(c.width, c.height, {1080, 1920});
    EXPECT_FLOAT_EQ(v.scale, c.scale) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(v.left, c.left) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(v.top, c.top) << c.width << "x" << c.height;
  }
}

TEST(Viewport, WindowPixelsAndScreenPointsMapBothWaysWithTheScreensYUp) {
  Viewport v = Viewport::Fit(900, 960, {1080, 1920});
  Vector2 lowerLeft = v.ToScreen(180, 960), upperRight = v.ToScreen(720, 0);
  EXPECT_FLOAT_EQ(lowerLeft.x, 0);
  EXPECT_FLOAT_EQ(lowerLeft.y, 0);
  EXPECT_FLOAT_EQ(upperRight.x, 1080);
  EXPECT_FLOAT_EQ(upperRight.y, 1920);
  EXPECT_EQ(v.ToWindow({100, 200, 300, 400}), (PixelRect{230, 660, 150, 200}));
  EXPECT_EQ(v.Screen(), (PixelRect{180, 0, 540, 960}));
  // A window with no room, and coordinates far off, give no nonsense.
  EXPECT_EQ(Viewport::Fit(0, 960, {1080, 1920}).scale, 0);
  EXPECT_EQ(ToPixel(1e30f), 1000000);
  EXPECT_EQ(ToPixel(-1e30f), -1000000);
}
