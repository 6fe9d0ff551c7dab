/*
 * Feeds the pointer screen points and wheel turns over a small canvas and checks which handlers
 * hear them and how far the list moves. The listeners append to one shared vector of events,
 * cleared in SetUp, so a test can compare both what happened and in what order. The pointer calls
 * act straight away, with no frame run between them and the checks. The last test leaves the UI
 * and covers how quit checks can hold back a quit request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerDevice.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

using namespace engine;
using namespace engine::ui;

namespace {

std::vector<std::string> events;

class PressRecorder : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  void OnPointerDown(PointerEventData& data) override {
    events.push_back("down at " + std::to_string(static_cast<int>(data.position.y)));
  }
  void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
};

// A list of 2000 x 1000 content in a 1080 x 500 view at the bottom of the screen, and a
// 200 x 100 button on the content at screen point (540, 250).
class PointerDeviceTest : public testing::Test {
 protected:
  void SetUp() override {
    events.clear();
    GameObject* canvas = CreateCanvas("UI");
    GameObject* view = CreateUIObject("View", canvas);
    auto* rt = GetRectTransform(view);
    // Both anchors lie on the bottom edge and span its width, so the width delta of 0 means full
    // width and 500 is the plain height.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({0, 500});
    view->AddComponent<Image>();
    GameObject* content = CreateUIObject("Content", view);
    GetRectTransform(content)->SetSizeDelta({1080, 1000});
    button = CreateUIObject("Button", content);
    GetRectTransform(button)->SetSizeDelta({200, 100});
    button->AddComponent<Image>();
    button->AddComponent<Button>()->onClick.AddListener([] { events.push_back("click"); });
    scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->SetContent(content);
    // The content is 500 taller than the view, so 0.5 hides 250 at either end. The content's
    // centre, and the button with it, then sits at the view's centre, y = 250.
    scroll->SetVerticalNormalizedPosition(0.5f);
  }

  GameObject* button = nullptr;
  ScrollRect* scroll = nullptr;
};

}  // namespace

TEST_F(PointerDeviceTest, APressReleasedOnTheSameButtonClicksIt) {
  PointerDevice::Press({540, 250});
  PointerDevice::Move({545, 255});  // within the drag threshold
  PointerDevice::Release({545, 255});
  PointerDevice::Press({540, 250});
  // The button covers y 200 to 300, so 400 is still over the list but off the button.
  PointerDevice::Release({540, 400});  // released off the button
  PointerDevice::Press({540, 1500});   // over nothing
  PointerDevice::Release({540, 250});
  EXPECT_EQ(events, (std::vector<std::string>{"click"}));
  EXPECT_FALSE(PointerDevice::isPressed());
}

TEST_F(PointerDeviceTest, ADragTakesThePressOverAndMovesTheListWithThePointer) {
  button->AddComponent<PressRecorder>();
  PointerDevice::Press({540, 250});
  PointerDevice::Move({540, 280});
  EXPECT_EQ(events, (std::vector<std::string>{"down at 250", "up"}));  // the drag took the pointer
  PointerDevice::Move({540, 330});
  PointerDevice::Release({540, 330});
  EXPECT_EQ(events.size(), 2u);  // no click after a drag, no second up
  // The whole way from the press counts, including the first 30 that started the drag: 330 - 250 =
  // 80 of 500 scrollable units, so 0.5 falls to 0.34.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f - 80.0f / 500, 1e-4f);
}

TEST_F(PointerDeviceTest, AWheelTurnScrollsTheListUnderThePointerAtOnce) {
  PointerDevice::Scroll({540, 100}, {0, -100});
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f + 100.0f / 500, 1e-4f);
  PointerDevice::Scroll({540, 1500}, {0, -100});  // nothing there to scroll
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.7f, 1e-4f);
  EXPECT_TRUE(events.empty());
}

TEST(QuitPath, ThePlayersQuitGoesThroughEveryCheckAndAnyRefusalKeepsTheAppRunning) {
  std::vector<std::string> asked;
  Application::AddQuitCheck([&] {
    asked.push_back("save");
    return false;
  });
  Application::AddQuitCheck([&] {
    asked.push_back("other");
    return true;
  });
  Application::RequestQuit();
  // The first check has already refused, yet the second is still asked; a refusal does not cut the
  // round short.
  EXPECT_EQ(asked, (std::vector<std::string>{"save", "other"}));
  EXPECT_FALSE(Application::State().quitRequested);
  // The refusing check is still registered, so Quit goes ahead without its consent.
  Application::Quit();  // the check's owner, once its save is done
  EXPECT_TRUE(Application::State().quitRequested);
}
