/*
 * Checks when the widgets change state and which listeners they call, whether the change comes
 * from code or from simulated input. Tests build a widget under the fixture's panel, attach
 * listeners that write to a log or a counter, act on the widget by pointer or by hierarchy path,
 * and compare the exact sequence. The common rule is that a notification follows an actual change,
 * so repeating a value is silent, and that input does nothing to a widget that is not
 * interactable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A canvas "UI" with a panel "UI/Panel"; widgets go under the panel.
class UiWidgets : public testing::Test {
 protected:
  GameObject* canvas = CreateCanvas("UI");
  GameObject* panel = CreateUIObject("Panel", canvas);
  std::vector<std::string> log;

  template <class W>
  W* Widget(const std::string& name) {
    // Input finds the widget by its path, "UI/Panel/" plus this name, so names must be distinct
    // within a test.
    GameObject* o = CreateUIObject(name, panel);
    o->AddComponent<Image>();
    return o->AddComponent<W>();
  }
};

// ---- buttons -------------------------------------------------------------------

TEST_F(UiWidgets, RebindingKeepsTheSceneListenerAndOnlyTheLastCodeListener) {
  auto* button = Widget<Button>("Button");
  button->onClick.AddPersistentListener([&] { log.push_back("scene"); });
  // Binding as the toolkit's binders do: drop what code added, add one listener.
  for (const char* binding : {"first", "second"}) {
    button->onClick.RemoveAllListeners();
    // The binding is captured by value because the loop variable is gone by the time of the click.
    button->onClick.AddListener([&, binding] { log.push_back(binding); });
  }
  // RemoveAllListeners leaves the persistent listener alone, and that one runs before those added
  // by code.
  EXPECT_EQ(button->onClick.persistentCount(), 1);
  EXPECT_EQ(button->onClick.listenerCount(), 1);
  EXPECT_TRUE(Input::Click("UI/Panel/Button"));
  EXPECT_EQ(log, (std::vector<std::string>{"scene", "second"}));
}

TEST_F(UiWidgets, ListenersRemovedDuringAClickAreSkippedAndNewOnesWaitForTheNext) {
  auto* button = Widget<Button>("Button");
  button->onClick.AddListener([&] {
    log.push_back("rebinding");
    // Removes the running listener as well as the one after it. The lambda goes on using its
    // captures on the next line, so the event must keep a running callable alive until it returns.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([&] { log.push_back("new"); });
  });
  button->onClick.AddListener([&] { log.push_back("removed meanwhile"); });
  Input::Click("UI/Panel/Button");
  // The second listener was still registered when the click began, yet it is skipped, and the one
  // added during the click does not run either.
  EXPECT_EQ(log, (std::vector<std::string>{"rebinding"}));
  Input::Click("UI/Panel/Button");
  EXPECT_EQ(log, (std::vector<std::string>{"rebinding", "new"}));
}

TEST_F(UiWidgets, ClickReachesOnlyAnActiveInteractableButton) {
  struct Case {
    const char* name;
    bool interactable, buttonActive, panelActive, componentEnabled;
    bool clicked;
  };
  // Each failing row switches off exactly one condition, so a failure points to the check
  // concerned.
  const Case cases[] = {
      {"ready", true, true, true, true, true},
      {"not interactable", false, true, true, true, false},
      {"hidden", true, false, true, true, false},
      {"inside a hidden panel", true, true, false, true, false},
      {"button switched off", true, true, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case, so the path below finds this case's button. The fixture's canvas
    // and panel are not used after it.
    EngineControl::Reset();
    GameObject* ui = CreateCanvas("UI");
    GameObject* p = CreateUIObject("Panel", ui);
    GameObject* o = CreateUIObject("Button", p);
    auto* button = o->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->SetInteractable(c.interactable);
    button->SetEnabled(c.componentEnabled);
    o->SetActive(c.buttonActive);
    p->SetActive(c.panelActive);
    Input::Click("UI/Panel/Button");
    // The same click by object rather than by path, hence two clicks in the ready case.
    Input::Click(o);
    EXPECT_EQ(clicks, c.clicked ? 2 : 0);
  }
}

TEST_F(UiWidgets, ClickOnALabelReachesItsButton) {
  auto* button = Widget<Button>("Button");
  GameObject* label = CreateUIObject("Text", &button->gameObject());
  label->AddComponent<Text>()->text = "OK";
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // The label has no click handler of its own, so the click is passed up to its parent.
  EXPECT_TRUE(Input::Click("UI/Panel/Button/Text"));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->image(), button->gameObject().GetComponent<Image>());
}

// ---- toggles ---------------------------------------------------------------------

TEST_F(UiWidgets, ToggleFiresOncePerChangeFromCodeOrClick) {
  auto* toggle = Widget<Toggle>("Toggle");
  toggle->onValueChanged.AddListener([&](bool on) { log.push_back(on ? "on" : "off"); });
  toggle->SetIsOn(true);
  toggle->SetIsOn(true);
  toggle->SetIsOnWithoutNotify(false);
  toggle->SetIsOn(false);
  Input::Click("UI/Panel/Toggle");
  EXPECT_TRUE(toggle->isOn());
  toggle->SetInteractable(false);
  Input::Click("UI/Panel/Toggle");
  EXPECT_TRUE(toggle->isOn());
  // The first "on" comes from the first SetIsOn and the second from the click. The repeated true
  // changes nothing, and the silent switch to false means the SetIsOn(false) after it finds
  // nothing to change, so no "off" appears.
  EXPECT_EQ(log, (std::vector<std::string>{"on", "on"}));
}

TEST_F(UiWidgets, ToggleGroupKeepsOneOnUnlessSwitchingOffIsAllowed) {
  GameObject* bar = CreateUIObject("Bar", panel);
  auto* group = bar->AddComponent<ToggleGroup>();
  std::vector<Toggle*> tabs;
  for (const char* name : {"A", "B", "C"}) {
    auto* t = CreateUIObject(name, bar)->AddComponent<Toggle>();
    t->SetGroup(group);
    // The name is captured by value, since each listener outlives its turn of the loop.
    t->onValueChanged.AddListener([&, name](bool on) { log.push_back(std::string(name) + (on ? " on" : " off")); });
    tabs.push_back(t);
  }
  Runner().Step();  // the group starts: with none on, the first is switched on
  EXPECT_EQ(log, (std::vector<std::string>{"A on"}));

  log.clear();
  Input::Click("UI/Panel/Bar/C");
  // The toggle that loses its place is told before the one that takes it.
  EXPECT_EQ(log, (std::vector<std::string>{"A off", "C on"}));
  log.clear();
  Input::Click("UI/Panel/Bar/C");  // the one that is on stays on, silently
  // The rule holds for code as for clicks: while switching off is not allowed, the last toggle
  // that is on refuses to go off.
  tabs[2]->SetIsOn(false);
  EXPECT_TRUE(tabs[2]->isOn());
  EXPECT_TRUE(log.empty());

  group->allowSwitchOff = true;
  Input::Click("UI/Panel/Bar/C");
  EXPECT_EQ(log, (std::vector<std::string>{"C off"}));
  EXPECT_FALSE(group->AnyTogglesOn());
}

// ---- slider, dropdown, input field ---------------------------------------------------

TEST_F(UiWidgets, SliderClampsItsValueAndStretchesItsFill) {
  auto* slider = Widget<Slider>("Slider");
  GameObject* fill = CreateUIObject("Fill", &slider->gameObject());
  slider->SetFillRect(fill);
  std::vector<float> changes;
  slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
  slider->SetValue(0.57f);
  slider->SetValue(0.57f);
  slider->SetValue(4);
  EXPECT_TRUE(Input::SetSliderValue("UI/Panel/Slider", 0.25f));
  // The repeated 0.57 is not reported, and 4 arrives as 1, the upper limit. Listeners get the
  // value after clamping.
  EXPECT_EQ(changes, (std::vector<float>{0.57f, 1.0f, 0.25f}));
  // The fill's right anchor follows the value, so a quarter of the range covers a quarter of the
  // width.
  EXPECT_EQ(GetRectTransform(fill)->anchorMax(), (Vector2{0.25f, 1}));
  slider->SetInteractable(false);
  // The refusal is reported by the return value, and the slider keeps 0.25.
  EXPECT_FALSE(Input::SetSliderValue("UI/Panel/Slider", 0.5f));
  EXPECT_EQ(slider->value(), 0.25f);
}

TEST_F(UiWidgets, DropdownChangeFiresOnceAndShowsTheChosenOption) {
  auto* dropdown = Widget<Dropdown>("Dropdown");
  auto* caption = CreateUIObject("Label", &dropdown->gameObject())->AddComponent<Text>();
  dropdown->SetCaptionText(caption);
  std::vector<int> changes;
  dropdown->onValueChanged.AddListener([&](int v) { changes.push_back(v); });
  dropdown->SetValue(1);  // no options yet: nothing to choose
  dropdown->AddOptions({"简体中文", "繁體中文", "English"});
  // Adding the options shows the first one in the caption without calling the listener.
  EXPECT_EQ(caption->text, "简体中文");
  EXPECT_TRUE(Input::SelectOption("UI/Panel/Dropdown", 2));
  Input::SelectOption("UI/Panel/Dropdown", 2);
  dropdown->SetValue(9);  // clamped to the last option, which it is already
  dropdown->SetValueWithoutNotify(1);
  dropdown->SetValue(0);
  // 2 comes from the first selection and 0 from the last call. Choosing 2 again, clamping 9 to 2
  // and the silent move to 1 are not reported.
  EXPECT_EQ(changes, (std::vector<int>{2, 0}));
  EXPECT_EQ(caption->text, "简体中文");
}

TEST_F(UiWidgets, EnteringTextChangesTheFieldAndEndsTheEdit) {
  auto* field = Widget<InputField>("InputField");
  field->onValueChanged.AddListener([&](const std::string& t) { log.push_back("changed " + t); });
  field->onEndEdit.AddListener([&](const std::string& t) { log.push_back("ended " + t); });
  Input::EnterText("UI/Panel/InputField", " GIFT42 ");
  Input::EnterText("UI/Panel/InputField", " GIFT42 ");
  EXPECT_EQ(field->text(), " GIFT42 ");
  // Entering the same text again ends the edit but changes nothing, so "ended" comes twice and
  // "changed" once. The double spaces are the prefix's own space and the leading one of the text,
  // which is kept untrimmed.
  EXPECT_EQ(log, (std::vector<std::string>{"changed  GIFT42 ", "ended  GIFT42 ", "ended  GIFT42 "}));
}

}  // namespace
