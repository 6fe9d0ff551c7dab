// The main screen's layout: the bars, the strip, the scene switch and the panels
// each keep a place of their own, and the field's mimics stay free to tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/world/GameControl.h"
#include "core/world/SceneControl.h"
#include "platform/engine/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "ui/ButtonBarLeftView.h"
#include "ui/HudFixture.h"

namespace {

using engine::GameObject;
using engine::ui::Rect;

// The views whose widgets share the screen; the overlay, the dialog layers and the
// divider behind the panels lie over or under everything by design.
constexpr const char* kFrameViews[] = {"BaseBarView",       "TopButtonBarView", "MonstersView",   "ButtonBarView",
                                       "ButtonBarLeftView", "BuildingsView",    "NoviceGuideView"};

struct Tappable {
  std::string path;
  Rect rect;
};

// The shown widgets under view that catch taps, with their rectangles in the canvas.
void CollectTappable(GameObject* object, const std::string& path, std::vector<Tappable>& out) {
  if (!object->activeInHierarchy()) return;
  const auto* graphic = object->GetComponent<engine::ui::Graphic>();
  if (graphic && graphic->raycastTarget)
    out.push_back({path, engine::ui::GetRectTransform(object)->worldRect()});
  for (const auto& child : object->children()) CollectTappable(child.get(), path + "/" + child->name(), out);
}

bool Overlap(const Rect& a, const Rect& b) {
  constexpr float kTouching = 0.01f;
  return a.xMin() + kTouching < b.xMax() && b.xMin() + kTouching < a.xMax() && a.yMin() + kTouching < b.yMax() &&
         b.yMin() + kTouching < a.yMax();
}

class MainScreenLayoutTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    // A new game, stamped as it starts: the offline page that the load opens over
    // the whole screen is collected at once and play starts.
    Save().LastSavedTimer = user->GetTime();
    LoadMainWith({});
  }
};

TEST_F(MainScreenLayoutTest, NoTwoViewsShareAPlaceWithEveryButtonShownAndTheSceneSwitchUnfolded) {
  GameObject* top = View(ViewType::TopButtonBarView);
  for (const char* group : {"Lift", "Right"})
    for (const auto& button : top->FindChild(group)->children()) button->SetActive(true);
  for (const char* button : {"ButtonGoldSwitch", "ButtonShiningVeil"}) top->FindChild(button)->SetActive(true);
  engine::GameObject::Find("UIControl/ButtonBarLeftView")->GetComponent<ButtonBarLeftView>()->Show(true);
  View(ViewType::NoviceGuideView)->FindChild("View")->SetActive(true);  // the task card of a player still on the tasks
  runner.Frames(1);

  std::vector<std::vector<Tappable>> views;
  for (const char* name : kFrameViews) {
    GameObject* view = GameObject::Find(std::string("UIControl/") + name);
    ASSERT_NE(view, nullptr) << name;
    CollectTappable(view, name, views.emplace_back());
    EXPECT_FALSE(views.back().empty()) << name;
  }
  for (std::size_t a = 0; a < views.size(); ++a)
    for (std::size_t b = a + 1; b < views.size(); ++b)
      for (const Tappable& one : views[a])
        for (const Tappable& other : views[b]) EXPECT_FALSE(Overlap(one.rect, other.rect)) << one.path << " over " << other.path;
}

TEST_F(MainScreenLayoutTest, EveryMimicSlotCanBeTappedThroughTheScreen) {
  const SceneControl* scene = GameControl::Instance->GetSceneControl();
  ASSERT_NE(scene, nullptr);
  for (int slot = 1; slot <= SceneControl::kMimicSlots; ++slot) {
    const GameObject* holder = scene->m_Monsters->FindChild("GameObject (" + std::to_string(slot) + ")");
    ASSERT_NE(holder, nullptr) << slot;
    // Where the player's finger lands on a mimic standing in the slot.
    const engine::Vector3 at =
        engine::Camera::main()->WorldToScreenPoint(holder->transform().position() + engine::Vector3{0, 0.4f, 0});
    EXPECT_FALSE(engine::ui::Input::IsPointerOverUI({at.x, at.y})) << "slot " << slot;
  }
}

}  // namespace
