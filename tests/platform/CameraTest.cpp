#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

using namespace engine;
using namespace engine::ui;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

// The main camera at (10, 2, -10) with size 5 on the 1080 x 1920 screen: 192 pixels a
// unit, the view spanning x 7.1875 to 12.8125 and y -3 to 7.
Camera* MakeMainCamera() {
  GameObject* object = GameObject::Create(Camera::kMainCameraName);
  object->transform().localPosition = {10, 2, -10};
  return object->AddComponent<Camera>();
}

TEST(Cameras, TheMainCameraIsTheEnabledCameraOnTheActiveObjectOfThatName) {
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject::Create("Other Camera")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* main = MakeMainCamera();
  EXPECT_EQ(Camera::main(), main);
  main->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  main->SetEnabled(true);
  main->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Cameras, WorldScreenAndViewportPointsConvertBothWays) {
  Camera* camera = MakeMainCamera();
  struct Case {
    Vector3 world, screen, viewport;
  };
  const Case cases[] = {
      {{10, 2, 0}, {540, 960, 10}, {0.5f, 0.5f, 10}},         // the centre of the view
      {{7.1875f, -3, -10}, {0, 0, 0}, {0, 0, 0}},             // its lower-left corner, at the camera's depth
      {{12.8125f, 7, 5}, {1080, 1920, 15}, {1, 1, 15}},       // its upper-right corner
      {{15, 2, 0}, {1500, 960, 10}, {1500.0f / 1080, 0.5f, 10}},  // off screen to the right
  };
  for (const Case& c : cases) {
    ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
    ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
    ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport);
    ExpectNear(camera->ViewportToWorldPoint(c.viewport), c.world);
    ExpectNear(camera->ScreenToViewportPoint(c.screen), c.viewport);
    ExpectNear(camera->ViewportToScreenPoint(c.viewport), c.screen);
  }
  camera->orthographicSize = 0;  // a view of no height maps nothing
  EXPECT_FALSE(camera->CanProject());
  ExpectNear(camera->WorldToScreenPoint({10, 2, 0}), {0, 0, 0});
}

// A camera-mode UI canvas on the main camera, with a 200 x 100 button 300 pixels below
// the screen's centre, and a world-space sign standing on the field.
class CameraCanvas : public testing::Test {
 protected:
  void SetUp() override {
    camera = MakeMainCamera();
    GameObject* ui = CreateCanvas("UIControl");
    canvas = ui->GetComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->SetWorldCamera(&camera->gameObject());
    button = CreateUIObject("ButtonBarView", ui);
    GetRectTransform(button)->SetSizeDelta({200, 100});
    GetRectTransform(button)->SetAnchoredPosition({0, -300});
    button->AddComponent<Image>();
    button->AddComponent<Button>();
  }

  Camera* camera = nullptr;
  Canvas* canvas = nullptr;
  GameObject* button = nullptr;
};

TEST_F(CameraCanvas, TheCanvasCoversItsCamerasViewAndFollowsItsMoves) {
  EXPECT_EQ(canvas->camera(), camera);
  Runner runner;
  camera->transform().localPosition.x = 25.5f;
  runner.Step();  // the canvas follows in its late update
  ExpectNear(button->transform().position(), {25.5f, 2 - 300.0f / 192, 90});
  camera->transform().localPosition.x = -4;
  EXPECT_EQ(Input::RaycastAll({540, 660}), std::vector<GameObject*>{button});  // and at every conversion
  ExpectNear(button->transform().position(), {-4, 2 - 300.0f / 192, 90});
  ExpectNear(camera->WorldToScreenPoint(button->transform().position()), {540, 660, 100});
}

TEST_F(CameraCanvas, ScreenPointsLandOnRectanglesThroughTheCameraOrTheCanvas) {
  auto& root = *GetRectTransform(&canvas->gameObject());
  auto& bar = *GetRectTransform(button);
  // A UI object's world point seen by the camera, then placed in the canvas's rectangle:
  // its position in the canvas, as the panels are placed against the tab bar.
  Vector3 seen = camera->WorldToScreenPoint(bar.position());
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(root, {seen.x, seen.y}, camera, local));
  EXPECT_NEAR(local.x, 0, 1e-2);
  EXPECT_NEAR(local.y, -300, 1e-2);
  // Without a camera the canvas maps the screen itself: the same point.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(root, {540, 660}, nullptr, local));
  EXPECT_NEAR(local.y, -300, 1e-2);
  // A field object to the canvas: one world unit is 192 canvas units.
  seen = camera->WorldToScreenPoint({11, 3, 0});
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(root, {seen.x, seen.y}, camera, local));
  EXPECT_NEAR(local.x, 192, 1e-2);
  EXPECT_NEAR(local.y, 192, 1e-2);
  // The world point on the rectangle's plane.
  Vector3 world;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(bar, {540 + 192, 660}, camera, world));
  ExpectNear(world, {11, 2 - 300.0f / 192, 90});
}

TEST_F(CameraCanvas, PointsThatCannotBeProjectedAreRefused) {
  GameObject* sign = CreateUIObject("Sign");  // a rectangle on the field, under no canvas
  sign->transform().localPosition = {12, 0, 0};
  auto& rect = *GetRectTransform(sign);
  Vector2 local{7, 7};
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {540, 960}, nullptr, local));
  EXPECT_EQ(local, (Vector2{0, 0}));
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {540, 960}, camera, local));
  EXPECT_NEAR(local.x, -2, 1e-3);
  EXPECT_NEAR(local.y, 2, 1e-3);
  sign->transform().localScale = {0, 1, 1};
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {540, 960}, camera, local));
  EXPECT_EQ(local, (Vector2{0, 0}));
  sign->transform().localScale = {1, 1, 1};
  camera->screenSize = {0, 0};
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {540, 960}, camera, local));
  EXPECT_EQ(local, (Vector2{0, 0}));
}

}  // namespace
