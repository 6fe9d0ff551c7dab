/*
 * Checks the list of draw commands made from a scene: what is drawn, where, in which colour and in
 * which order. Each test builds canvases, sprites, colliders or cameras, collects a frame and
 * compares the kinds, rectangles and texts of its commands. List order is painting order, so a
 * later command covers an earlier one. Rectangles are in screen units of a 1080 x 1920 screen with
 * y pointing down, so a world point above the centre has a y below 960.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTrees.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/render/FrameDrawing.h"
#include "platform/render/PlaceholderColor.h"

using namespace engine;
using namespace engine::render;
using namespace rendertest;
using engine::ui::Rect;

namespace {

// Collects the scene as it stands, without stepping the engine, so a test can change an object and
// call it again to see the effect.
DrawList Frame() {
  DrawList list;
  DrawFrame(list);
  return list;
}

// Reduces a list to its kinds, so one comparison checks both the number of commands and their
// order before a test indexes into them.
std::vector<DrawKind> Kinds(const DrawList& list) {
  std::vector<DrawKind> kinds;
  for (const DrawCommand& c : list) kinds.push_back(c.kind);
  return kinds;
}

// The tolerance of a hundredth of a unit absorbs rounding in the transforms.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.width, expected.width, 0.01f);
  EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

const Color kWhite{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};

}  // namespace

TEST(FrameDrawing, ImagesAndTextsInHierarchyOrderWherePlaced) {
  GameObject* canvas = ui::CreateCanvas("UI");
  GameObject* panel = Box("Panel", canvas, {100, 200, 400, 300});
  AddImage(panel, {1, 1, 1, 0.5f}, "Art/Buildings/1001");
  AddText(Box("Name", panel, {10, 20, 300, 50}), "金矿 <color=#399D5E>Lv.3</color>", 40, kRed,
          ui::TextAnchor::MiddleCenter);
  AddImage(Box("Frame", canvas, {0, 0, 50, 50}), kRed);

  DrawList list = Frame();
  // The panel comes before the text it holds, and the frame, a later sibling, after both. An image
  // with a sprite path gives a fill and a label, one without gives just a fill.
  ASSERT_EQ(Kinds(list), (std::vector<DrawKind>{DrawKind::Fill, DrawKind::Label, DrawKind::Text, DrawKind::Fill}));
  ExpectRect(list[0].rect, {100, 200, 400, 300});
  // The placeholder colour is derived from the last part of the sprite's path, then multiplied by
  // the image's tint, which makes it half transparent.
  EXPECT_EQ(list[0].color, Multiply(PlaceholderColor("1001"), Color{1, 1, 1, 0.5f}));
  EXPECT_EQ(list[1].text, "1001");
  // Boxes are placed from their parent's upper-left corner: 100 + 10 and 200 + 20.
  ExpectRect(list[2].rect, {110, 220, 300, 50});
  EXPECT_EQ(list[2].text, "金矿 <color=#399D5E>Lv.3</color>");
  EXPECT_FLOAT_EQ(list[2].fontSize, 40);
  EXPECT_EQ(list[2].alignment, ui::TextAnchor::MiddleCenter);
  EXPECT_EQ(list[3].color, kRed);

  // A scaled parent scales what it holds, letters included.
  ui::GetRectTransform(panel)->localScale = {0.5f, 0.5f, 1};
  list = Frame();
  // The upper-left corner stays at (100, 200) while the size is halved, so these boxes scale about
  // that corner.
  ExpectRect(list[0].rect, {100, 200, 200, 150});
  EXPECT_FLOAT_EQ(list[2].fontSize, 20);
}

TEST(FrameDrawing, HiddenSwitchedOffAndTransparentGraphicsDrawNothingAndFillsDrawTheirShare) {
  GameObject* canvas = ui::CreateCanvas("UI");
  GameObject* hidden = Box("Hidden", canvas, {0, 0, 10, 10});
  AddImage(hidden, kRed);
  // Active itself, but it must vanish with its hidden parent.
  AddImage(Box("Child", hidden, {0, 0, 10, 10}), kRed);
  hidden->SetActive(false);
  AddImage(Box("Off", canvas, {0, 0, 10, 10}), kRed)->SetEnabled(false);
  // Fully transparent, so it yields no command at all rather than an invisible fill.
  AddImage(Box("Blocker", canvas, {0, 0, 10, 10}), {0, 0, 0, 0});
  AddImage(Box("Bar", canvas, {0, 0, 200, 20}), kRed)->fillAmount = 0.25f;

  DrawList list = Frame();
  ASSERT_EQ(list.size(), 1u);
  // A quarter of 200 is 50, measured from the left edge; the height is unchanged.
  ExpectRect(list[0].rect, {0, 0, 50, 20});
}

TEST(FrameDrawing, AWidgetThatIsNotInteractableLooksDisabled) {
  GameObject* canvas = ui::CreateCanvas("UI");
  GameObject* buy = Box("Buy", canvas, {0, 0, 100, 50});
  AddImage(buy, kWhite);
  auto* button = buy->AddComponent<ui::Button>();
  EXPECT_EQ(Frame()[0].color, kWhite);
  button->SetInteractable(false);
  Color dimmed = Frame()[0].color;
  // The image is white, so what is read here is the dimming itself. The test sets upper bounds
  // instead of an exact tint.
  EXPECT_LT(dimmed.r, 0.8f);
  EXPECT_LT(dimmed.a, 0.6f);
}

TEST(FrameDrawing, MasksAndScrollViewsClipWhatTheyHold) {
  GameObject* canvas = ui::CreateCanvas("UI");
  GameObject* masked = Box("Masked", canvas, {100, 100, 200, 200});
  AddImage(masked, kWhite);
  auto* mask = masked->AddComponent<ui::Mask>();
  // Reaches from 250 to 450 on both axes, past the mask's edge at 300. Its fill is still issued,
  // and the clip around it does the cutting.
  AddImage(Box("Inside", masked, {150, 150, 200, 200}), kRed);
  AddImage(Box("After", canvas, {0, 0, 10, 10}), kRed);

  DrawList list = Frame();
  // The mask's own graphic is drawn before the clip opens, and the clip closes before the next
  // sibling, so "After" is not cut.
  ASSERT_EQ(Kinds(list), (std::vector<DrawKind>{DrawKind::Fill, DrawKind::PushClip, DrawKind::Fill, DrawKind::PopClip,
                                                DrawKind::Fill}));
  ExpectRect(list[1].rect, {100, 100, 200, 200});
  mask->showMaskGraphic = false;
  // Hiding the mask's graphic removes its fill but leaves the clip in force.
  EXPECT_EQ(Kinds(Frame()).front(), DrawKind::PushClip);

  // A scroll view without a mask clips its content to its viewport, not its other children.
  EngineControl::Reset();
  canvas = ui::CreateCanvas("UI");
  GameObject* scroll = Box("Scroll", canvas, {0, 0, 500, 500});
  GameObject* viewport = Box("Viewport", scroll, {0, 50, 500, 400});
  GameObject* content = Box("Content", viewport, {0, -600, 500, 1000});
  AddImage(content, kRed);
  // A child of the scroll view but not of the viewport, so its fill comes after the clip has
  // closed.
  AddImage(Box("Scrollbar", scroll, {480, 0, 20, 500}), kWhite);
  auto* rect = scroll->AddComponent<ui::ScrollRect>();
  rect->SetViewport(viewport);
  rect->SetContent(content);
  list = Frame();
  ASSERT_EQ(Kinds(list), (std::vector<DrawKind>{DrawKind::PushClip, DrawKind::Fill, DrawKind::PopClip, DrawKind::Fill}));
  ExpectRect(list[0].rect, {0, 50, 500, 400});
}

TEST(FrameDrawing, OverlaysByTheirSortingOrderOverTheCameraPass) {
  // The canvases are created in the reverse of their drawing order, so creation order cannot make
  // this test pass.
  GameObject* popups = ui::CreateCanvas("Popups");
  popups->GetComponent<ui::Canvas>()->sortingOrder = 5;
  AddImage(Box("Popup", popups, {0, 0, 10, 10}), kRed);
  GameObject* ui = ui::CreateCanvas("UI");
  AddImage(Box("Bar", ui, {0, 0, 10, 10}), kWhite);
  GameObject* behind = ui::CreateCanvas("Behind");
  behind->GetComponent<ui::Canvas>()->renderMode = ui::RenderMode::ScreenSpaceCamera;
  AddImage(Box("Backdrop", behind, {0, 0, 10, 10}), {0, 0, 1, 1});

  DrawList list = Frame();
  // The camera canvas comes first, then the overlays by rising sorting order, 0 before 5. The
  // scene has no camera, yet the camera canvas is still drawn.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(list[1].color, kWhite);
  EXPECT_EQ(list[2].color, kRed);
}

TEST(FrameDrawing, TheWorldAsTheMainCameraSeesItFartherFirst) {
  GameObject* eye = GameObject::Create(Camera::kMainCameraName);
  eye->AddComponent<Camera>();  // 10 world units high: 192 screen units a world unit
  // The camera is off the origin, so the expected rectangles also prove that its position is
  // subtracted: (2, 1) lies at the screen's centre.
  eye->transform().localPosition = {2, 1, -10};
  GameObject* near = GameObject::Create("Near");
  near->transform().localPosition = {2, 1, -2};
  near->AddComponent<SpriteRenderer>()->color = kRed;
  GameObject* far = GameObject::Create("Far");
  far->transform().localPosition = {3, 1, 5};
  far->transform().localScale = {2, 1, 1};
  far->AddComponent<SpriteRenderer>()->sprite = SpriteAt("Art/Monsters/2001");
  auto* body = far->AddComponent<BoxCollider2D>();
  // The object's scale applies to the collider too: 0.5 * 2 = 1 wide and 2 high, hence 192 x 384
  // below.
  body->size = {0.5f, 2};
  body->isTrigger = true;
  auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();

  DrawList list = Frame();
  // Far is 15 units from the camera and Near 8, so Far comes first with its sprite, name and
  // collider outline. The particle system has not been started and adds nothing.
  ASSERT_EQ(Kinds(list),
            (std::vector<DrawKind>{DrawKind::Fill, DrawKind::Label, DrawKind::Outline, DrawKind::Label, DrawKind::Fill}));
  // Far is one unit right of the camera, so its centre is at 540 + 192 = 732. At two units wide it
  // starts at 732 - 192 = 540.
  ExpectRect(list[0].rect, {540 + 192 - 192, 960 - 96, 384, 192});
  EXPECT_EQ(list[1].text, "2001");
  ExpectRect(list[2].rect, {540 + 192 - 96, 960 - 192, 192, 384});
  EXPECT_EQ(list[3].text, "Far");
  ExpectRect(list[4].rect, {540 - 96, 960 - 96, 192, 192});
  EXPECT_EQ(list[4].color, kRed);

  sparks->Play();  // a marker at 10 units, between the two
  // Near's fill was at index 4 before; the marker takes that place and pushes it back.
  EXPECT_EQ(Kinds(Frame())[4], DrawKind::Marker);
  eye->SetActive(false);
  EXPECT_TRUE(Frame().empty());  // no main camera, no world
}

TEST(FrameDrawing, CanvasesOfTheCameraStandAtTheirDistanceUnlessTheirSortingOrderSaysOtherwise) {
  GameObject* eye = GameObject::Create(Camera::kMainCameraName);
  eye->AddComponent<Camera>();
  eye->transform().localPosition = {0, 0, -10};
  GameObject* hero = GameObject::Create("Hero");
  hero->AddComponent<SpriteRenderer>()->color = kRed;
  GameObject* hud = ui::CreateCanvas("Hud");
  auto* canvas = hud->GetComponent<ui::Canvas>();
  canvas->renderMode = ui::RenderMode::ScreenSpaceCamera;
  // Ties the canvas to this camera, so it is sorted by distance among the world objects the camera
  // draws.
  canvas->SetWorldCamera(eye);
  AddImage(Box("Bar", hud, {0, 0, 1080, 100}), kWhite);

  DrawList list = Frame();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].color, kWhite);  // 100 units away, behind the hero at 10
  ExpectRect(list[0].rect, {0, 0, 1080, 100});
  canvas->sortingOrder = 1;
  // The higher sorting order outweighs the distance: the hero now comes first and the bar covers
  // him.
  EXPECT_EQ(Frame()[0].color, kRed);
}

namespace {

// The main camera at (0, 0, -10), 10 units high: 192 screen units a world unit, the
// world's origin at the screen's centre (540, 960).
Camera* MainCamera() {
  // The object must carry this name to be taken as the main camera.
  GameObject* eye = GameObject::Create(Camera::kMainCameraName);
  eye->transform().localPosition = {0, 0, -10};
  return eye->AddComponent<Camera>();
}

TEST(WorldDrawing3D, SpheresAndTurnedBoxesAreLabelledOutlinesFartherFirst) {
  MainCamera();
  GameObject* ball = GameObject::Create("Ball");
  ball->transform().localPosition = {1, 0, 2};
  ball->transform().localScale = {2, 1, 1};
  ball->AddComponent<SphereCollider>()->radius = 0.25f;  // 0.5 across the largest scale
  GameObject* bar = GameObject::Create("Bar");
  bar->transform().localPosition = {0, 0, 5};
  bar->transform().localEulerAngles = {0, 0, 90};
  auto* box = bar->AddComponent<BoxCollider>();
  box->size = {2, 0.5f, 1};
  box->isTrigger = true;

  DrawList list = Frame();
  // The bar is 15 units from the camera and the ball 12, so the bar comes first. Each shape is
  // followed by its object's name.
  ASSERT_EQ(Kinds(list), (std::vector<DrawKind>{DrawKind::Polygon, DrawKind::Label, DrawKind::Ellipse, DrawKind::Label}));
  // The bar stands upright: half a unit wide and two high around the origin.
  const DrawCommand& outline = list[0];
  EXPECT_EQ(outline.pointCount, 4) << "a box seen square on shows four corners";
  EXPECT_NEAR(outline.rect.x, 540 - 48, 0.01);
  EXPECT_NEAR(outline.rect.width, 96, 0.01);
  EXPECT_NEAR(outline.rect.y, 960 - 192, 0.01);
  EXPECT_NEAR(outline.rect.height, 384, 0.01);
  EXPECT_EQ(list[1].text, "Bar");
  EXPECT_GT(outline.color.r, outline.color.g * 0.9f) << "a trigger's yellow";
  EXPECT_NEAR(list[2].rect.x, 540 + 192 - 96, 0.01);
  // Radius 0.25 times the largest scale 2 is 0.5, so the ball is one unit, 192, across. Its
  // distance does not shrink it.
  EXPECT_NEAR(list[2].rect.width, 192, 0.01);
  EXPECT_EQ(list[3].text, "Ball");

  bar->transform().localEulerAngles = {30, 40, 0};  // turned out of the screen: six corners show
  // Seen at a slant a box shows three faces, whose common outline has six corners.
  EXPECT_EQ(Frame()[0].pointCount, 6);
  ball->transform().localPosition = {1, 0, 8};  // now farther than the bar
  // At z = 8 the ball is 18 units away against the bar's 15, so the order turns round.
  EXPECT_EQ(Frame()[0].kind, DrawKind::Ellipse);
}

TEST(WorldDrawing3D, CamerasDrawTheirLayersByDepthEachWithItsOwnCanvases) {
  ASSERT_TRUE(LayerMask::SetLayerName(9, "Render Test Carousel"));
  Camera* main = MainCamera();
  // Clears bit 9 and keeps the other layers. The carousel camera gets just that bit, so neither
  // camera draws the other's sphere.
  main->cullingMask = ~(1 << 9);
  GameObject* course = GameObject::Create("Course");
  course->AddComponent<SphereCollider>();
  GameObject* design = GameObject::Create("Design");
  // Far to the side, straight in front of the carousel camera, which stands at the same x.
  design->transform().localPosition = {100, 0, 0};
  design->SetLayer(9);
  design->AddComponent<SphereCollider>();

  GameObject* carouselScreen = GameObject::Create("Carousel");
  GameObject* side = GameObject::Create("Carousel Camera", carouselScreen);
  side->transform().localPosition = {100, 0, -10};
  auto* carousel = side->AddComponent<Camera>();
  carousel->depth = 1;
  carousel->cullingMask = 1 << 9;
  GameObject* screen = ui::CreateCanvas("Carousel Screen", carouselScreen);
  ui::GetRectTransform(screen)->SetSizeDelta(ui::Canvas::kScreenSize);
  auto* canvas = screen->GetComponent<ui::Canvas>();
  canvas->renderMode = ui::RenderMode::ScreenSpaceCamera;
  // Behind the design, which is 10 units from the carousel camera, so the backdrop is drawn first
  // within that pass.
  canvas->planeDistance = 30;
  canvas->SetWorldCamera(side);
  AddImage(Box("Backdrop", screen, {0, 0, 1080, 1920}), {0, 0, 1, 1});

  // Turns a list into readable names: labels by their text and fills as "backdrop". The ellipses
  // of the spheres are left out, as their labels already stand for them.
  auto labels = [](const DrawList& list) {
    std::vector<std::string> names;
    for (const DrawCommand& c : list)
      if (c.kind == DrawKind::Label) names.emplace_back(c.text);
      else if (c.kind == DrawKind::Fill) names.emplace_back("backdrop");
    return names;
  };
  EXPECT_EQ(labels(Frame()), (std::vector<std::string>{"Course", "backdrop", "Design"}))
      << "the main camera's course, then the carousel's pass over it: its screen behind its design";
  carousel->depth = -1;
  // A lower depth than the main camera's moves the whole pass to the front of the list; the order
  // inside it stays the same.
  EXPECT_EQ(labels(Frame()), (std::vector<std::string>{"backdrop", "Design", "Course"}));
  carouselScreen->SetActive(false);
  EXPECT_EQ(labels(Frame()), (std::vector<std::string>{"Course"})) << "the carousel hidden, camera and screen";
  DrawList view;
  // Needed before the direct call, since the carousel was hidden for the previous check.
  carouselScreen->SetActive(true);
  DrawCameraView(*carousel, view);
  EXPECT_EQ(labels(view), (std::vector<std::string>{"backdrop", "Design"})) << "one camera's pass alone";
}

}  // namespace
