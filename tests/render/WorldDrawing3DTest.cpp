// The 3D world in the frame: colliders as labelled outlines in depth order, the layers a
// camera's culling mask shows, and cameras drawn by depth, each with its own canvases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "SceneTrees.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/render/FrameDrawing.h"

using namespace engine;
using namespace engine::render;
using namespace rendertest;

namespace {

// Builds small scenes, renders them into a draw list and checks which commands come out, in what
// order and at what pixel places. Frame() draws the whole screen through the active cameras, while
// DrawCameraView() draws a single camera's pass. The first test follows outlines through
// projection and depth sorting with one camera; the second adds a camera with its own layer and
// canvas and reads the order from labels. List order is paint order, so a farther thing has to
// come earlier in the list.
DrawList Frame() {
  DrawList list;
  DrawFrame(list);
  return list;
}

std::vector<DrawKind> Kinds(const DrawList& list) {
  std::vector<DrawKind> kinds;
  for (const DrawCommand& c : list) kinds.push_back(c.kind);
  return kinds;
}

// The main camera at (0, 0, -10), 10 units high: 192 screen units a world unit, the
// world's origin at the screen's centre (540, 960).
Camera* MainCamera() {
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
  // The camera stands at z = -10, so the bar at z = 5 is 15 units away and the ball at z = 2 is
  // 12. The bar's outline and label therefore fill places 0 and 1 of the list, the ball's places 2
  // and 3.
  bar->transform().localPosition = {0, 0, 5};
  bar->transform().localEulerAngles = {0, 0, 90};
  auto* box = bar->AddComponent<BoxCollider>();
  box->size = {2, 0.5f, 1};
  box->isTrigger = true;

  DrawList list = Frame();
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
  // The radius of 0.25 times the largest scale of 2 gives 0.5 units, or 96 pixels. The centre lies
  // one unit right of the middle at 732, so the ellipse runs from 636 to 828. It stays a circle
  // although only x is scaled.
  EXPECT_NEAR(list[2].rect.x, 540 + 192 - 96, 0.01);
  EXPECT_NEAR(list[2].rect.width, 192, 0.01);
  EXPECT_EQ(list[3].text, "Ball");

  bar->transform().localEulerAngles = {30, 40, 0};  // turned out of the screen: six corners show
  EXPECT_EQ(Frame()[0].pointCount, 6);
  // The ball is now 18 units from the camera against the bar's 15, so the two swap places.
  ball->transform().localPosition = {1, 0, 8};  // now farther than the bar
  EXPECT_EQ(Frame()[0].kind, DrawKind::Ellipse);
}

TEST(WorldDrawing3D, CamerasDrawTheirLayersByDepthEachWithItsOwnCanvases) {
  ASSERT_TRUE(LayerMask::SetLayerName(9, "Render Test Carousel"));
  Camera* main = MainCamera();
  // Takes layer 9 out of the mask and leaves the other bits set, so the main camera shows the
  // course but not the design.
  main->cullingMask = ~(1 << 9);
  GameObject* course = GameObject::Create("Course");
  course->AddComponent<SphereCollider>();
  GameObject* design = GameObject::Create("Design");
  design->transform().localPosition = {100, 0, 0};
  design->SetLayer(9);
  design->AddComponent<SphereCollider>();

  GameObject* carouselScreen = GameObject::Create("Carousel");
  // Camera and canvas both hang under the Carousel object, so switching that one parent off hides
  // the whole pass.
  GameObject* side = GameObject::Create("Carousel Camera", carouselScreen);
  side->transform().localPosition = {100, 0, -10};
  auto* carousel = side->AddComponent<Camera>();
  carousel->depth = 1;
  carousel->cullingMask = 1 << 9;
  GameObject* screen = ui::CreateCanvas("Carousel Screen", carouselScreen);
  ui::GetRectTransform(screen)->SetSizeDelta(ui::Canvas::kScreenSize);
  auto* canvas = screen->GetComponent<ui::Canvas>();
  canvas->renderMode = ui::RenderMode::ScreenSpaceCamera;
  // The canvas plane lies 30 units from the side camera and the design 10, so the backdrop is the
  // farther of the two and is painted first.
  canvas->planeDistance = 30;
  canvas->SetWorldCamera(side);
  AddImage(Box("Backdrop", screen, {0, 0, 1080, 1920}), {0, 0, 1, 1});

  // Turns the list into names: a label gives its text, a fill gives "backdrop", and other kinds
  // such as the sphere outlines are dropped.
  auto labels = [](const DrawList& list) {
    std::vector<std::string> names;
    for (const DrawCommand& c : list)
      if (c.kind == DrawKind::Label) names.emplace_back(c.text);
      else if (c.kind == DrawKind::Fill) names.emplace_back("backdrop");
    return names;
  };
  EXPECT_EQ(labels(Frame()), (std::vector<std::string>{"Course", "backdrop", "Design"}))
      << "the main camera's course, then the carousel's pass over it: its screen behind its design";
  // The expected orders put the main camera's depth between -1 and 1, so this change moves the
  // carousel's pass from after the main one to before it.
  carousel->depth = -1;
  EXPECT_EQ(labels(Frame()), (std::vector<std::string>{"backdrop", "Design", "Course"}));
  carouselScreen->SetActive(false);
  EXPECT_EQ(labels(Frame()), (std::vector<std::string>{"Course"})) << "the carousel hidden, camera and screen";
  DrawList view;
  carouselScreen->SetActive(true);
  DrawCameraView(*carousel, view);
  EXPECT_EQ(labels(view), (std::vector<std::string>{"backdrop", "Design"})) << "one camera's pass alone";
}

}  // namespace
