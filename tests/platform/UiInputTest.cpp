/*
 * Checks which UI objects a screen point or a simulated pointer reaches. A fixture builds the same
 * small screen before each test, and the tests then switch on its popup, add clipping or add
 * recorders and ask Input for hits, clicks and hover events. The button's click listener and the
 * pointer recorders append to one shared list, so a test can compare both what was received and in
 * which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

// At namespace scope, so the captureless click listener and each recorder can write to it. It
// outlives a single test, which is why SetUp clears it.
std::vector<std::string> events;

// Records the pointer events its object receives.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler {
 public:
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }

 private:
  void Note(const char* what) { events.push_back(gameObject().name() + " " + what); }
};

// A screen of 1080 x 1920: a panel over the lower half, a 200 x 100 button at its
// centre (screen point 540, 480) with a label, and a popup canvas drawn above.
class UiInput : public testing::Test {
 protected:
  // The panel's anchors span the full width and the lower half, and a zero size delta adds
  // nothing, so it covers 1080 x 960. The button then spans x 440 to 640 and y 430 to 530.
  void SetUp() override {
    events.clear();
    GameObject* ui = CreateCanvas("UI");
    panel = CreateUIObject("Panel", ui);
    auto* rt = GetRectTransform(panel);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 0.5f});
    rt->SetSizeDelta({0, 0});
    panel->AddComponent<Image>();
    button = CreateUIObject("Button", panel);
    GetRectTransform(button)->SetSizeDelta({200, 100});
    button->AddComponent<Image>();
    button->AddComponent<Button>()->onClick.AddListener([] { events.push_back("clicked"); });
    label = CreateUIObject("Text", button);
    // Keeps the label out of the hit lists below, although it lies over the button.
    label->AddComponent<Text>()->raycastTarget = false;

    GameObject* top = CreateCanvas("Popups");
    top->GetComponent<Canvas>()->sortingOrder = 1;
    popup = CreateUIObject("Popup", top);
    GetRectTransform(popup)->SetSizeDelta({300, 300});
    GetRectTransform(popup)->SetAnchoredPosition({0, -480});  // over the button
    popup->AddComponent<Image>();
    popup->SetActive(false);
  }

  GameObject *panel = nullptr, *button = nullptr, *label = nullptr, *popup = nullptr;
};

TEST_F(UiInput, RaysFindTheGraphicsUnderAPointTopmostFirst) {
  using Hits = std::vector<GameObject*>;
  EXPECT_EQ(Input::RaycastAll({540, 480}), (Hits{button, panel}));
  EXPECT_EQ(Input::RaycastAll({100, 100}), (Hits{panel}));
  EXPECT_FALSE(Input::IsPointerOverUI({540, 1500}));
  popup->SetActive(true);
  EXPECT_EQ(Input::RaycastAll({540, 480}), (Hits{popup, button, panel}));
  GetRectTransform(popup)->localScale = {0.5f, 0.5f, 1};  // now 150 x 150 around the centre
  // x = 640 is past the halved popup, which ends at 540 + 75 = 615, and exactly on the button's
  // right edge, which counts as a hit.
  EXPECT_EQ(Input::RaycastAll({540 + 100, 480}), (Hits{button, panel}));
}

// What a mask or a scroll view's viewport clips away is not hit where it is not drawn.
TEST_F(UiInput, ClippedGraphicsTakeNoTapOutsideTheirClip) {
  using Hits = std::vector<GameObject*>;
  GameObject* inner = CreateUIObject("Inner", button);
  GetRectTransform(inner)->SetSizeDelta({400, 40});  // wider than the button
  inner->AddComponent<Image>();
  // x = 690 is outside the button (up to 640) but inside Inner (340 to 740): without a clip, a
  // child can be hit beyond its parent.
  EXPECT_EQ(Input::RaycastAll({540 + 150, 480}), (Hits{inner, panel}));
  button->AddComponent<Mask>();
  EXPECT_EQ(Input::RaycastAll({540 + 150, 480}), (Hits{panel}));
  EXPECT_EQ(Input::RaycastAll({540, 480}), (Hits{inner, button, panel}));
  // With the mask off, the miss checked next can come only from the scroll view's viewport.
  button->GetComponent<Mask>()->SetEnabled(false);
  panel->AddComponent<ScrollRect>()->SetViewport(button);
  EXPECT_EQ(Input::RaycastAll({540 + 150, 480}), (Hits{panel}));
}

TEST_F(UiInput, TapAtAPointClicksTheTopmostObjectOnly) {
  EXPECT_TRUE(Input::ClickAt({600, 500}));
  popup->SetActive(true);
  EXPECT_FALSE(Input::ClickAt({600, 500}));  // the popup takes the tap and has no button
  EXPECT_EQ(events, (std::vector<std::string>{"clicked"}));
}

TEST_F(UiInput, PressGoesToTheNearestHandlerHoverToEveryParent) {
  button->AddComponent<PointerRecorder>();
  panel->AddComponent<PointerRecorder>();
  Input::PointerEnter("UI/Panel/Button/Text");
  Input::PointerEnter("UI/Panel/Button");  // hovered already
  Input::PointerDown("UI/Panel/Button/Text");
  Input::PointerUp("UI/Panel/Button/Text");
  Input::PointerExit("UI/Panel/Button");
  // The label has no recorder, so the press climbs to the button and stops there, while enter and
  // exit go on to the panel, child first. The second enter adds nothing, and down followed by up
  // adds no "clicked".
  EXPECT_EQ(events, (std::vector<std::string>{"Button enter", "Panel enter", "Button down", "Button up",
                                              "Button exit", "Panel exit"}));
  EXPECT_FALSE(Input::PointerDown("UI/Panel/Missing"));
}

}  // namespace
