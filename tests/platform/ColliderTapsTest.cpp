// Taps on 2D colliders through the main camera, and the wall clock the runner drives.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/DeviceInput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/WallClock.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ColliderTaps.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace {

std::vector<std::string> taps;

class TapNotes : public Component, public IColliderTapHandler {
 public:
  void OnMouseDown() override { taps.push_back(gameObject().name() + " " + std::to_string(Time::frameCount())); }
};

// Destroys the other handler of its object before that one hears the tap.
class TapStopper : public Component, public IColliderTapHandler {
 public:
  Component* other = nullptr;
  void OnMouseDown() override {
    taps.push_back("stopper");
    other->SetEnabled(false);
  }
};

// The main camera at the origin (view 10 units high over 1080 x 1920 pixels: 192 pixels
// a unit, the screen's centre at world 0, 0) and two unit boxes: A at the origin, B at
// (2, 0) with a second one, C, over it nearer the viewer.
class ColliderTaps : public testing::Test {
 protected:
  void SetUp() override {
    taps.clear();
    GameObject::Create(Camera::kMainCameraName)->AddComponent<Camera>();
    a = Box("A", {0, 0, 0});
    Box("B", {2, 0, 0});
    Box("C", {2, 0, -1});
  }
  static GameObject* Box(const std::string& name, Vector3 at) {
    GameObject* object = GameObject::Create(name);
    object->transform().localPosition = at;
    object->AddComponent<BoxCollider2D>();
    object->AddComponent<TapNotes>();
    return object;
  }
  // A press and release between frames, then two frames.
  void TapAt(Vector2 screen) {
    DeviceInput::PressPointer(screen);
    DeviceInput::ReleasePointer();
    runner.Frames(2);
  }
  static constexpr Vector2 kA{540, 960};
  static constexpr Vector2 kB{540 + 2 * 192, 960};
  GameObject* a = nullptr;
  Runner runner;
};

TEST_F(ColliderTaps, APressReachesTheNearestColliderUnderItOnceInTheFrameItIsSeen) {
  TapAt(kA);
  TapAt(kB);
  TapAt({540, 1500});  // nothing there
  EXPECT_EQ(taps, (std::vector<std::string>{"A 1", "C 3"}));

  // Holding the button is no new tap; a press elsewhere and moving onto a box is none either.
  taps.clear();
  DeviceInput::PressPointer({100, 100});
  runner.Step();
  DeviceInput::MovePointer(kA);
  runner.Frames(3);
  DeviceInput::ReleasePointer();
  runner.Step();
  EXPECT_TRUE(taps.empty());
}

TEST_F(ColliderTaps, UiUnderThePointerInactiveObjectsAndDisabledHandlersTakeNoTap) {
  GameObject* canvas = ui::CreateCanvas("UI");
  GameObject* panel = ui::CreateUIObject("Panel", canvas);
  ui::GetRectTransform(panel)->SetSizeDelta({300, 300});  // over the screen's centre
  panel->AddComponent<ui::Image>();
  TapAt(kA);
  EXPECT_TRUE(taps.empty()) << "the panel covers A";
  panel->SetActive(false);
  a->GetComponent<TapNotes>()->SetEnabled(false);
  TapAt(kA);
  EXPECT_TRUE(taps.empty()) << "A's handler is off";
  a->GetComponent<TapNotes>()->SetEnabled(true);
  a->SetActive(false);
  TapAt(kA);
  EXPECT_TRUE(taps.empty()) << "A is inactive";
  a->SetActive(true);
  TapAt(kA);
  EXPECT_EQ(taps.size(), 1u);
}

TEST_F(ColliderTaps, AHandlerThatSwitchesAnotherOffLeavesItUnheardAndWithoutACameraNoTapArrives) {
  GameObject* d = GameObject::Create("D");
  d->transform().localPosition = {0, 3, 0};
  auto* stopper = d->AddComponent<TapStopper>();
  d->AddComponent<BoxCollider2D>();
  stopper->other = d->AddComponent<TapNotes>();
  const Vector2 atD{540, 960 + 3 * 192};
  TapAt(atD);
  EXPECT_EQ(taps, std::vector<std::string>{"stopper"});

  taps.clear();
  Destroy(GameObject::Find(Camera::kMainCameraName));
  runner.Step();
  TapAt(kA);
  EXPECT_TRUE(taps.empty());
}

TEST(WallClock, ItReadsTheSystemDateAndMovesWithTheRunnersRealTime) {
  using namespace std::chrono;
  const std::int64_t system = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  const std::int64_t start = WallClock::NowMilliseconds();
  EXPECT_LT(std::abs(start - system), 60 * 60 * 1000) << "a date of today";
  Runner runner;
  Time::SetTimeScale(0);  // real time goes on
  runner.Step(61.234);
  EXPECT_EQ(WallClock::NowMilliseconds() - start, 61234);
  for (int i = 0; i < 60; ++i) runner.Step(1.0 / 60.0);
  EXPECT_EQ(WallClock::NowMilliseconds() - start, 62234);
}

}  // namespace
