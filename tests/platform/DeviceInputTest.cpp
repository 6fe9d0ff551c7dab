/*
 * Feeds key and pointer events to DeviceInput between frames and checks what a component, or the
 * test itself, reads once a frame has run. Presses and releases wait for the next Step, so each
 * check on them comes after one. The key test collects one line per frame in a shared list and
 * compares the whole run at the end; the pointer test asks directly and also looks up the UI
 * object under the pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/DeviceInput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace {

// Filled by KeyReader::Update, one entry per frame, so the test has to clear it first.
std::vector<std::string> seen;

// Writes down, each frame, what the game reads of the keys.
class KeyReader : public Component {
 public:
  void Update() override {
    std::string frame;
    if (DeviceInput::GetKeyDown(KeyCode::D)) frame += "down ";
    if (DeviceInput::GetKey(KeyCode::D)) frame += "held ";
    if (DeviceInput::GetKeyUp(KeyCode::D)) frame += "up ";
    frame += std::to_string(static_cast<int>(DeviceInput::GetAxisRaw("Horizontal")));
    seen.push_back(frame);
  }
};

TEST(DeviceKeys, PressesAndReleasesAreSeenFromTheNextFrameAndDownAndUpForOneFrame) {
  seen.clear();
  Runner runner;
  GameObject::Create("Reader")->AddComponent<KeyReader>();
  DeviceInput::PressKey(KeyCode::D);
  runner.Frames(2);
  DeviceInput::PressKey(KeyCode::A);  // both held: the axis cancels out
  runner.Step();
  DeviceInput::ReleaseKey(KeyCode::A);
  DeviceInput::ReleaseKey(KeyCode::D);
  runner.Frames(2);
  DeviceInput::PressKey(KeyCode::D);  // a tap within one gap between frames
  DeviceInput::ReleaseKey(KeyCode::D);
  runner.Frames(2);
  // The tap was over before its first frame, yet it reads as down and held in that frame and as up
  // in the next, so a quick tap is not lost. With A and D both held the axis is 1 - 1 = 0 while D
  // still reads as held.
  EXPECT_EQ(seen, (std::vector<std::string>{"down held 1", "held 1", "held 0", "up 0", "0", "down held 1", "up 0"}));
}

TEST(DevicePointer, ThePointerIsMouseButtonZeroAndFindsTheUiUnderIt) {
  Runner runner;
  GameObject* canvas = ui::CreateCanvas("UI");
  GameObject* panel = ui::CreateUIObject("Panel", canvas);
  // The point {540, 960} used below lies inside this square, {100, 100} outside it.
  ui::GetRectTransform(panel)->SetSizeDelta({400, 400});  // around the screen's centre
  panel->AddComponent<ui::Image>();

  DeviceInput::PressPointer({100, 100});
  // The press is queued and not yet visible, as no frame has run since.
  EXPECT_FALSE(DeviceInput::GetMouseButtonDown(0));
  runner.Step();
  EXPECT_TRUE(DeviceInput::GetMouseButtonDown(0));
  EXPECT_TRUE(DeviceInput::GetKey(KeyCode::Mouse0));
  EXPECT_FALSE(DeviceInput::GetMouseButtonDown(1));
  EXPECT_FALSE(ui::Input::IsPointerOverUI());
  DeviceInput::MovePointer({540, 960});
  // No Step lies between the move and this lookup: unlike presses, the new position counts at
  // once.
  EXPECT_EQ(ui::Input::RaycastAtPointer(), std::vector<GameObject*>{panel});
  DeviceInput::ReleasePointer();
  runner.Step();
  EXPECT_TRUE(DeviceInput::GetMouseButtonUp(0));
  EXPECT_FALSE(DeviceInput::GetMouseButton(0));
}

}  // namespace
