#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SceneTrees.h"
#include "WindowFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/DeviceInput.h"
#include "platform/engine/Scenes.h"
#include "platform/render/PlaceholderColor.h"
#include "platform/render/WindowLoop.h"

using namespace engine;
using namespace engine::render;
using namespace rendertest;
using engine::ui::Rect;

namespace {

bool Near(Color a, Color b, float tolerance = 0.02f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

// The window pixel at the reference point.
Color PixelAt(const FrameImage& image, const Viewport& v, Vector2 screen) {
  return image.At(static_cast<int>(v.WindowX(screen.x)), static_cast<int>(v.WindowY(screen.y)));
}

// How many pixels of a reference rectangle are near the colour.
int PixelsNear(const FrameImage& image, const Viewport& v, Rect r, Color color, float tolerance = 0.1f) {
  int count = 0;
  for (int y = static_cast<int>(v.WindowY(r.yMax())); y < static_cast<int>(v.WindowY(r.yMin())); ++y)
    for (int x = static_cast<int>(v.WindowX(r.xMin())); x < static_cast<int>(v.WindowX(r.xMax())); ++x)
      count += Near(image.At(x, y), color, tolerance) ? 1 : 0;
  return count;
}

Vector2 Centre(Rect r) { return r.center(); }

}  // namespace

TEST_F(InWindow, AScreenshotShowsTheScreenWhereItIsLaidOut) {
  SampleScreen screen = BuildSampleScreen();
  const FrameImage shot = RunToScreenshot(*window, 1.0);

  EXPECT_EQ(shot.width, 540);
  EXPECT_EQ(shot.height, 960);
  EXPECT_GT(shot.DistinctColors(), 50);
  Viewport v = window->viewport();
  // The first row's mine icon in its placeholder colour, the hero in the field above the panel.
  Rect icon{SampleScreen::kViewport.x + 10, SampleScreen::kPanelTop - 140, 120, 120};
  EXPECT_TRUE(Near(PixelAt(shot, v, {icon.x + 60, icon.y + 40}), PlaceholderColor("1001")));
  EXPECT_TRUE(Near(PixelAt(shot, v, {540 - 288, 960 + 384 - 40}), PlaceholderColor("101")));
  // The buy button's green, the gold amount in its tag's colour, the row names' dark letters.
  EXPECT_TRUE(Near(PixelAt(shot, v, {SampleScreen::BuyButtonOf(0).x + 10, SampleScreen::BuyButtonOf(0).y + 10}),
                   {0.3f, 0.7f, 0.3f, 1}));
  EXPECT_GT(PixelsNear(shot, v, {40, 1780, 600, 120}, {1, 0.843f, 0, 1}, 0.15f), 30);
  EXPECT_GT(PixelsNear(shot, v, {SampleScreen::kViewport.x + 150, SampleScreen::kPanelTop - 80, 500, 60},
                       {0.1f, 0.1f, 0.1f, 1}, 0.15f),
            30);
  // Rows below the viewport are clipped: the tab bar shows there, and the gap above it.
  Color rowFrame = Multiply(PlaceholderColor("RowFrame"), {0.85f, 0.8f, 0.7f, 1});
  EXPECT_TRUE(Near(PixelAt(shot, v, {800, 240}), rowFrame));  // row 5, the lowest in view
  EXPECT_FALSE(Near(PixelAt(shot, v, {800, 205}), rowFrame));
  EXPECT_TRUE(Near(PixelAt(shot, v, {540, 120}), PlaceholderColor("Tab2")));
}

TEST_F(InWindow, TextsOfEveryLanguageShowTheirLetters) {
  GameObject* canvas = ui::CreateCanvas("UI");
  const char* texts[] = {"金币不足！", "金幣不足！", "Not enough gold!"};
  for (int i = 0; i < 3; ++i)
    AddText(Box("Text" + std::to_string(i), canvas, {40, 1600 - 200 * static_cast<float>(i), 1000, 120}), texts[i], 60,
            {1, 1, 1, 1});
  Frame();
  FrameImage shot = Shot();
  Viewport v = window->viewport();
  for (int i = 0; i < 3; ++i)
    EXPECT_GT(PixelsNear(shot, v, {40, 1600 - 200 * static_cast<float>(i), 1000, 120}, {1, 1, 1, 1}), 100) << texts[i];
}

TEST_F(InWindow, ATapOnARowsBuyButtonBuysALevelAndADragScrollsInstead) {
  SampleScreen screen = BuildSampleScreen(20, false);
  Frame();
  Tap(Centre(SampleScreen::BuyButtonOf(1)));
  Frame();
  EXPECT_EQ(screen.rows[0]->level, 1);
  EXPECT_EQ(screen.rows[1]->level, 2);

  // A press on a button that drags the list up scrolls it and buys nothing.
  float before = screen.minesPanel->verticalNormalizedPosition();
  Vector2 start = Centre(SampleScreen::BuyButtonOf(2));
  PostMotion(start);
  PostButton(SDL_MOUSEBUTTONDOWN, start);
  PostMotion({start.x, start.y + 100});
  PostButton(SDL_MOUSEBUTTONUP, {start.x, start.y + 100});
  Frame();
  EXPECT_EQ(screen.rows[2]->level, 1);
  float dragged = screen.minesPanel->verticalNormalizedPosition();
  EXPECT_LT(dragged, before);

  // The wheel scrolls the list under the pointer back up.
  PostMotion(start);
  PostWheel(1);
  Frame();
  EXPECT_GT(screen.minesPanel->verticalNormalizedPosition(), dragged);
}

TEST_F(InWindow, TapsLandOnTheSameButtonsInAResizedWindow) {
  SampleScreen screen = BuildSampleScreen(20, false);
  SDL_SetWindowSize(SDL_GetWindowFromID(window->windowId()), 900, 700);  // bars left and right
  for (int i = 0; i < 5 && window->viewport().scale > 0.4f; ++i) {
    SDL_Delay(20);
    Frame();
  }
  ASSERT_NEAR(window->viewport().scale, 700.0f / 1920, 0.001f);
  Tap(Centre(SampleScreen::BuyButtonOf(0)));
  Frame();
  EXPECT_EQ(screen.rows[0]->level, 2);
  // The picture follows: the first button's green at its new place.
  EXPECT_TRUE(Near(PixelAt(Shot(), window->viewport(), Centre(SampleScreen::BuyButtonOf(0))), {0.3f, 0.7f, 0.3f, 1}, 0.3f));
}

TEST_F(InWindow, KeysAreTheEngineKeyStateUntilReleasedOrTheWindowLosesFocus) {
  PostKey(SDL_KEYDOWN, SDL_SCANCODE_D);
  Frame();
  EXPECT_TRUE(DeviceInput::GetKey(KeyCode::D));
  EXPECT_EQ(DeviceInput::GetAxisRaw("Horizontal"), 1);
  PostKey(SDL_KEYUP, SDL_SCANCODE_D);
  Frame();
  EXPECT_FALSE(DeviceInput::GetKey(KeyCode::D));
  PostKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  Frame();
  EXPECT_TRUE(DeviceInput::GetKeyDown(KeyCode::Escape)) << "the back button";

  PostKey(SDL_KEYDOWN, SDL_SCANCODE_A);
  Frame();
  EXPECT_EQ(DeviceInput::GetAxisRaw("Horizontal"), -1);
  PostWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  Frame();
  EXPECT_FALSE(DeviceInput::GetKey(KeyCode::A));
}

TEST_F(InWindow, TheMouseIsAlsoTheDevicePointer) {
  PostMotion({300, 400});
  PostButton(SDL_MOUSEBUTTONDOWN, {300, 400});
  Frame();
  EXPECT_TRUE(DeviceInput::GetMouseButtonDown(0));
  EXPECT_NEAR(DeviceInput::mousePosition().x, 300, 2);
  EXPECT_NEAR(DeviceInput::mousePosition().y, 400, 2);
  PostButton(SDL_MOUSEBUTTONUP, {300, 400});
  Frame();
  EXPECT_TRUE(DeviceInput::GetMouseButtonUp(0));
}

TEST_F(InWindow, TheCloseButtonGoesThroughTheAppsQuitPath) {
  int asked = 0;
  bool allow = false;
  Application::AddQuitCheck([&] {
    ++asked;
    return allow;
  });
  PostQuit();
  Frame();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(Application::State().quitRequested);  // the check holds the app open (to save first)

  allow = true;
  PostQuit();
  std::string error;
  EXPECT_TRUE(RunInWindow(*window, {}, error)) << error;  // ends after the frame that quit
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(Application::State().quitRequested);
}

namespace {

constexpr Color kRed{1, 0, 0, 1};

// The feature gating of a view: what it hides at its first frame.
class HiddenAtItsFirstFrame : public Component {
 public:
  void Start() override { gameObject().SetActive(false); }
};

}  // namespace

// The frame that loads a scene is not drawn, so what the scene's objects hide at their
// first frame never shows: the first screenshot has no red.
TEST_F(InWindow, AScenesFirstDrawnFrameFollowsItsObjectsFirstFrame) {
  SceneManager::Register("Gated", [] {
    GameObject* gated = Box("Gated", ui::CreateCanvas("UI"), {0, 0, 1080, 1920});
    AddImage(gated, kRed);
    gated->AddComponent<HiddenAtItsFirstFrame>();
  });
  SceneManager::LoadScene("Gated");
  EXPECT_EQ(PixelsNear(RunToScreenshot(*window, 0), window->viewport(), {0, 0, 1080, 1920}, kRed), 0);
}

TEST(WindowOpening, AMissingFontIsAClearMessageAndNoWindow) {
  WindowOptions options;
  options.fontFile = "/nonexistent/brindlewick-font.ttc";
  std::string error;
  EXPECT_EQ(GameWindow::Open(options, error), nullptr);
  EXPECT_NE(error.find("/nonexistent/brindlewick-font.ttc"), std::string::npos) << error;
}
