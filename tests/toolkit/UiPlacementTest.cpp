/*
 * Checks code that places things on the screen: conversions between world, screen, viewport and UI
 * points, the panel between the field and the tab bar, the lines of a tree, and a dragged panel
 * that springs back. The camera and the UI root stand at chosen places, so expected values can be
 * worked out by hand. The conversions take no camera unless they deal with UI points; they find
 * the main one by its name. The spring-back is counted in frames, because its speed is a step per
 * frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/CTUtils.h"
#include "toolkit/ToolsLine.h"
#include "toolkit/ToolsUI.h"
#include "toolkit/UIDrag.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

// The main camera, off the origin, and a UI root "UIControl" seen through it.
class UiPlacement : public testing::Test {
 protected:
  // The camera comes first because the canvas is given it. It stands off the origin so that a
  // conversion that forgot its position would fail.
  void SetUp() override {
    GameObject* cameraObject = engine::GameObject::Create(engine::Camera::kMainCameraName);
    cameraObject->transform().localPosition = {3, -2, -10};
    camera = cameraObject->AddComponent<engine::Camera>();
    root = engine::ui::CreateCanvas("UIControl");
    auto* canvas = root->GetComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
    canvas->SetWorldCamera(cameraObject);
  }
  static engine::ui::RectTransform* Rect(GameObject* object) { return engine::ui::GetRectTransform(object); }

  engine::Camera* camera = nullptr;
  GameObject* root = nullptr;
};

TEST_F(UiPlacement, WorldScreenAndViewportPointsRoundTripThroughTheMainCamera) {
  // The camera sees 10 units over 1920 pixels: 192 pixels a unit, its position at the centre.
  ExpectNear(CTUtils::World2Screen({3, -2, 0}), {540, 960});
  // One unit right of the camera and two above it: 540 + 1 * 192 = 732 and 960 + 2 * 192 = 1344.
  ExpectNear(CTUtils::World2Screen({4, 0, 0}), {732, 1344});
  for (Vector3 world : {Vector3{4, 0, 0}, Vector3{-1.5f, 7.25f, 0}}) {
    const Vector2 screen = CTUtils::World2Screen(world);
    // The third number is the distance from the camera: it stands at z = -10 and the points lie at
    // z = 0, so 10 brings them back to their plane.
    ExpectNear(CTUtils::Screen2World({screen.x, screen.y, 10}), world);
    const Vector2 viewport = CTUtils::World2Viewport(world);
    ExpectNear(CTUtils::Viewport2World({viewport.x, viewport.y, 10}), world);
    ExpectNear(CTUtils::Screen2Viewport(screen), viewport);
    ExpectNear(CTUtils::Viewport2Screen(viewport), screen);
  }
  ExpectNear(CTUtils::World2Viewport({3, -2, 0}), {0.5f, 0.5f});

  // A UI object's world point comes back as its local point in the root.
  GameObject* marker = engine::ui::CreateUIObject("Marker", root);
  Rect(marker)->SetAnchoredPosition({120, -300});
  ExpectNear(CTUtils::World2UI(true, marker->transform().position(), Rect(root), camera), {120, -300});
  // A camera that maps no screen point projects nothing.
  camera->orthographicSize = 0;
  ExpectNear(CTUtils::Screen2UI({10, 10}, Rect(root), camera), {0, 0});
}

// The panel takes its y from the point passed in and keeps its own x. Its height follows from that
// point and the tab bar's position; if the bar or the point is absent, nothing changes.
TEST_F(UiPlacement, APanelFillsTheSpaceBetweenTheFieldAnchorAndTheTabBar) {
  GameObject* panel = engine::ui::CreateUIObject("ActivityView", root);
  Rect(panel)->SetAnchoredPosition({35, 0});
  // Without the tab bar, and without the field, the panel stays where it stands.
  ToolsUI::SetPost(panel, {0, 300});
  // Called without a point, which stands for a field that is not there.
  ToolsUI::SetPost(panel);
  ExpectNear(Rect(panel)->anchoredPosition(), {35, 0});
  ExpectNear(Rect(panel)->sizeDelta(), {100, 100});

  // The tab bar is found by its name under the same root, so making it here is enough for the next
  // call.
  Rect(engine::ui::CreateUIObject("ButtonBarView", root))->SetAnchoredPosition({0, -860});
  ToolsUI::SetPost(panel, {0, 300});
  ExpectNear(Rect(panel)->anchoredPosition(), {35, 300});
  // The height is 300 + 860 - 160 = 1000: from the point at 300 down to the bar at -860, less 160.
  // A width of 0 is written as well.
  ExpectNear(Rect(panel)->sizeDelta(), {0, 300 + 860 - 160});
}

// Straight down is 0, right is -90, left is 90 and up is 180. Two equal points have no direction
// and give 0.
TEST(ToolsLine, AnglesAreMeasuredFromStraightDownAndNegativeToTheRight) {
  struct Case {
    Vector2 end;
    float angle;
  };
  for (const Case& c : {Case{{0, -5}, 0}, Case{{5, 0}, -90}, Case{{-5, 0}, 90}, Case{{0, 5}, 180},
                        Case{{0, 0}, 0}, Case{{5, -5}, -45}}) {
    EXPECT_NEAR(ToolsLine::GetAngle({0, 0}, c.end), c.angle, 1e-4) << c.end.x << "," << c.end.y;
    // Moving both points by the same amount must not change the angle; only their difference
    // counts.
    EXPECT_NEAR(ToolsLine::GetAngle({10, 10}, Vector2{10, 10} + c.end), c.angle, 1e-4);
  }
}

// CreateLine finds two nodes by their numbers, copies the hidden line into the tree and puts it
// midway between them. The length goes into the height and the width stays 25: nodes at 0 and 100
// give the middle 50, the size 25 by 100 and a quarter turn. From a node to itself the length is
// 1, not 0.
TEST(ToolsLine, ALineLiesBetweenItsNodesAlongThemAndBehindThem) {
  GameObject* tree = engine::ui::CreateUIObject("Tree", engine::ui::CreateCanvas("UI"));
  // The names are numbers because CreateLine gets its nodes as ints.
  const std::vector<std::pair<const char*, Vector3>> nodes = {{"1", {0, 0, 0}}, {"2", {100, 0, 0}},
                                                             {"3", {0, -80, 0}}};
  for (const auto& [name, at] : nodes) engine::ui::CreateUIObject(name, tree)->transform().localPosition = at;
  GameObject* line = engine::Instantiate([](GameObject* at) { return engine::ui::CreateUIObject("Line", at); },
                                         engine::ui::CreateCanvas("Templates"));
  // The pattern is hidden, so the active check below proves that the copy was switched on.
  line->SetActive(false);

  struct Case {
    int from, to;
    Vector3 position;
    float turn;
    Vector2 size;
  };
  for (const Case& c : {Case{1, 2, {50, 0, 0}, 90, {25, 100}}, Case{1, 3, {0, -40, 0}, 0, {25, 80}},
                        Case{2, 2, {100, 0, 0}, 0, {25, 1}}}) {
    SCOPED_TRACE(std::to_string(c.from) + "-" + std::to_string(c.to));
    const std::string name = "line" + std::to_string(c.from) + std::to_string(c.to);
    GameObject* drawn = ToolsLine::CreateLine(tree, line, c.from, c.to, name);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->name(), name);
    EXPECT_TRUE(drawn->activeSelf());
    // UI children are drawn in order, so the first child lies behind the nodes.
    EXPECT_EQ(tree->children().front().get(), drawn);
    ExpectNear(drawn->transform().localPosition, c.position);
    EXPECT_NEAR(drawn->transform().localEulerAngles.z, c.turn, 1e-4);
    ExpectNear(engine::ui::GetRectTransform(drawn)->sizeDelta(), c.size);
  }
}

// A panel 300 wide whose content markers move with it, in a visible area 200 wide.
class SpringBack : public testing::Test {
 protected:
  // The battle markers are children of the panel and move with a drag; the show markers hang on
  // the canvas and stay as the edges of the visible area.
  void SetUp() override {
    GameObject* canvas = engine::ui::CreateCanvas("UI");
    engine::ui::GetRectTransform(canvas)->SetPivot({0, 0});
    GameObject* panel = engine::ui::CreateUIObject("Panel", canvas);
    drag = panel->AddComponent<UIDrag>();
    // Sets world positions, so x is the place on the canvas whatever the parent.
    auto marker = [](const char* name, GameObject* parent, float x) {
      GameObject* m = engine::ui::CreateUIObject(name, parent);
      m->transform().SetPosition({x, 0, 0});
      return m->handle();
    };
    // The panel must stand at 0 before its markers are placed, or moving it afterwards would shift
    // them.
    panel->transform().SetPosition({0, 0, 0});
    drag->battleLeftUp = marker("battleLeftUp", panel, 0);
    drag->battleRightUp = marker("battleRightUp", panel, 300);
    drag->showLeftUp = marker("showLeftUp", canvas, 0);
    drag->showRightUp = marker("showRightUp", canvas, 200);
  }
  float Left() const { return drag->battleLeftUp->transform().position().x; }
  // Drags by dx, then runs frames until the spring-back rests; the frames it moved.
  int DragAndSettle(float dx) {
    engine::ui::Input::BeginDrag("UI/Panel");
    engine::ui::Input::Drag("UI/Panel", {dx, 0});
    engine::ui::Input::EndDrag("UI/Panel");
    int moved = 0;
    // Compares the edge before and after each frame and stops at the first frame that leaves it
    // unchanged, which is not counted. The comparison is exact, so even a tiny movement goes on
    // counting.
    for (float before = Left();; before = Left()) {
      runner.Step();
      if (Left() == before) return moved;
      ++moved;
    }
  }

  UIDrag* drag = nullptr;
  engine::Runner runner{1.0 / 45};
};

// The frame rate is still -1 until the first frame has run, so the drags come after it. The second
// drag starts where the first spring-back ended, not at 0.
TEST_F(SpringBack, TheFirstFrameSetsTheAppFrameRateAndTheContentSpringsBackInSteps) {
  EXPECT_EQ(engine::Application::State().targetFrameRate, -1);
  runner.Step();
  EXPECT_EQ(engine::Application::State().targetFrameRate, 45);

  // Dragged 100 right, the left edge comes back 6 units a frame until it passes the area's.
  EXPECT_EQ(DragAndSettle(100), 17);
  // After 16 steps the edge is at 100 - 96 = 4, still inside the area; step 17 takes it to -2,
  // where it rests without being set to 0.
  EXPECT_NEAR(Left(), 100 - 17 * 6, 1e-3);
  // Dragged left until the right edge is 52 short, it comes back until it passes.
  EXPECT_EQ(DragAndSettle(-150), 9);
  // From -2 the drag takes the left edge to -152 and the right one to 148, 52 short of 200. Eight
  // steps reach 196 and the ninth 202, past the edge.
  EXPECT_NEAR(Left() + 300, 148 + 9 * 6, 1e-3);
}

}  // namespace
