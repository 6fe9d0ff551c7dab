/*
 * Binds handlers to buttons and toggles, then taps or holds them with simulated input to see which
 * handlers run, how often and with which sound. The fixture gives each test a fresh panel, and
 * Widget hangs an image, the control under test and a label on it. Tests bind through ToolsManager
 * for taps and through MyButton for held presses. Results come back through lists filled by the
 * handlers, the label text and the engine's record of played clips.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/PlayerStateFixture.h"
#include "core/SoundFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "toolkit/MyButton.h"
#include "toolkit/ToolsManager.h"

using engine::GameObject;
namespace ui = engine::ui;

namespace {

// The sound hub and a panel "UI/Panel" for widgets, each with a label child "Text".
class ClickBinding : public testing::Test {
 protected:
  // The audio log is cleared last, so nothing played during set-up counts towards a test's clips.
  void SetUp() override {
    CreateGameConfig();
    FeelControl::Create();
    panel = ui::CreateUIObject("Panel", ui::CreateCanvas("UI"));
    engine::AudioLog::Clear();
  }

  // W is the control type, Button or Toggle. The held-button tests press by the path "UI/Panel/"
  // plus this name, so names should stay unique within the panel.
  template <class W>
  GameObject* Widget(const std::string& name) {
    GameObject* widget = ui::CreateUIObject(name, panel);
    widget->AddComponent<ui::Image>();
    widget->AddComponent<W>();
    ui::CreateUIObject("Text", widget)->AddComponent<ui::Text>()->text = "label";
    return widget;
  }
  static std::string Label(GameObject* widget) { return widget->FindChild("Text")->GetComponent<ui::Text>()->text; }

  GameObject* panel = nullptr;
  std::vector<std::string> log;
};

TEST_F(ClickBinding, RebindingKeepsTheSceneListenerAndTheLastBindingWithItsSound) {
  struct Case {
    AudioClipType sound;
    std::vector<std::string> clips;
  };
  const Case cases[] = {
      {AudioClipType::DefaultButton, {ClipPath(AudioClipType::DefaultButton)}},
      {AudioClipType::Empty, {}},  // silent, and the handler still runs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumToName(c.sound));
    log.clear();
    engine::AudioLog::Clear();
    GameObject* buy = Widget<ui::Button>(std::string("Buy") + std::string(engine::EnumToName(c.sound)));
    // Stands for a listener set up in the scene: both bindings below must leave it in place, and
    // it runs before the bound handler.
    buy->GetComponent<ui::Button>()->onClick.AddPersistentListener([&] { log.push_back("scene"); });
    auto handler = [&](int id) { log.push_back("buy " + std::to_string(id)); };
    ToolsManager::OnClickAddListener(buy, TextType::Config203, handler, 1001, c.sound);
    // The second binding replaces the first, so one tap logs "buy 1002" without "buy 1001", and
    // the label shows the second text.
    ToolsManager::OnClickAddListener(buy, TextType::InformationTitle, handler, 1002, c.sound);

    ASSERT_TRUE(ui::Input::Click(buy));
    EXPECT_EQ(log, (std::vector<std::string>{"scene", "buy 1002"}));
    EXPECT_EQ(Label(buy), "消息提示");
    EXPECT_EQ(ClipsPlayed(), c.clips);
  }
}

TEST_F(ClickBinding, ToggleActsOnlyWhenSwitchedOn) {
  GameObject* music = Widget<ui::Toggle>("Music");
  std::vector<int> calls;
  ToolsManager::OnClickToggleAddListener(
      music, [&](int idx) { calls.push_back(idx); }, 3, AudioClipType::DefaultButton);

  // The expected calls are running totals: the second tap switches the toggle off and leaves {3},
  // the third switches it on again and gives {3, 3}.
  const struct {
    bool on;
    std::vector<int> calls;
  } taps[] = {{true, {3}}, {false, {3}}, {true, {3, 3}}};
  for (const auto& tap : taps) {
    ui::Input::Click(music);
    ASSERT_EQ(music->GetComponent<ui::Toggle>()->isOn(), tap.on);
    EXPECT_EQ(calls, tap.calls);
  }
  EXPECT_EQ(ClipsPlayed().size(), 2u);  // no sound when switched off
}

// Held for 1.2 s, the callback is due at 0, 0.5 and 1.0 s; the next would come at 1.5 s, after the
// release.
TEST_F(ClickBinding, HeldButtonRepeatsEveryHalfSecondUntilReleasedOrRefused) {
  struct Case {
    const char* name;
    bool answer;     // what the callback returns
    int callsIn1_2;  // calls while held for 1.2 s
  };
  const Case cases[] = {
      {"repeats at the press, after 0.5 s and after 1.0 s", true, 3},
      {"a false answer at the press stops the repeat", false, 1},
  };
  engine::Runner runner(1.0 / 60);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* levelUp = Widget<ui::Button>(std::string("LevelUp") + (c.answer ? "Held" : "Refused"));
    auto* hold = levelUp->AddComponent<MyButton>();
    std::vector<double> times;
    hold->OnCallBack(
        [](int) {
          ADD_FAILURE() << "the two-value callback wins once set";
          return false;
        },
        0);
    hold->OnCallBack(
        [&](int hero, int button) {
          EXPECT_EQ(hero, 101);
          EXPECT_EQ(button, 2);
          times.push_back(engine::Time::time());
          return c.answer;
        },
        101, 2);

    ui::Input::PointerDown("UI/Panel/" + levelUp->name());
    runner.RunFor(1.2);
    ui::Input::PointerUp("UI/Panel/" + levelUp->name());
    // A second more than covers two repeat intervals, so a repeat that outlived the release would
    // show up in the count.
    runner.RunFor(1);

    ASSERT_EQ(static_cast<int>(times.size()), c.callsIn1_2);
    // Repeats fall on frames, so a gap may miss 0.5 s by one frame of 1/60 s; 1e-6 absorbs
    // rounding.
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.5, 1.0 / 60 + 1e-6);
  }
}

TEST_F(ClickBinding, HeldButtonWhoseCallbackBindsItAgainRepeatsWithTheNewBinding) {
  engine::Runner runner(1.0 / 60);
  GameObject* levelUp = Widget<ui::Button>("LevelUp");
  auto* hold = levelUp->AddComponent<MyButton>();
  // Like a panel that redraws its row, and so binds the button again, inside the handler.
  std::function<void(int)> bind = [&](int round) {
    hold->OnCallBack(
        [this, &bind, round, tag = "round " + std::to_string(round) + " of the level-up button"](int hero, int) {
          // Rebinding comes first on purpose: tag is read afterwards, so the running callback must
          // stay alive although its replacement is already set.
          bind(round + 1);
          log.push_back(tag + " " + std::to_string(hero));
          return true;
        },
        100 + round, 1);
  };
  bind(1);
  ui::Input::PointerDown("UI/Panel/LevelUp");
  runner.RunFor(1.2);
  // The hero is 100 plus the round, so the calls at 0, 0.5 and 1.0 s show 101, 102 and 103, each
  // from the binding made by the call before.
  EXPECT_EQ(log, (std::vector<std::string>{"round 1 of the level-up button 101", "round 2 of the level-up button 102",
                                           "round 3 of the level-up button 103"}));
}

}  // namespace
