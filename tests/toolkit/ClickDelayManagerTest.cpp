#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/PlayerStateFixture.h"
#include "core/SoundFixture.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/ToolsManager.h"
#include "ui/UiRootFixture.h"

using engine::GameObject;
namespace ui = engine::ui;

namespace {

// A shop with two buttons that share the debounce key "Shared" and one with a key
// of its own; each handler asks the player state's debounce first.
class ClickDelay : public PlayerStateTest {
 protected:
  void SetUp() override {
    PlayerStateTest::SetUp();
    FeelControl::Create();
    shop = ui::CreateUIObject("Shop", ui::CreateCanvas("UI"));
    Bind("A", "Shared");
    Bind("B", "Shared");
    Bind("O", "Other");
  }

  void Bind(const std::string& button, const std::string& key) {
    GameObject* widget = ui::CreateUIObject(button, shop);
    widget->AddComponent<ui::Button>();
    ToolsManager::OnClickAddListener(
        widget, [this, key] { passed = !UserControl::Instance->m_ClickDelayManager.Check(key, timer); },
        AudioClipType::Empty);
  }

  // Plays a timeline: "A+" a tap on A that passes, "B-" a tap on B that is refused,
  // "|" a game-second tick. Returns the number of refused taps.
  int Play(const std::string& timeline) {
    std::istringstream steps(timeline);
    int refused = 0;
    for (std::string step; steps >> step;) {
      SCOPED_TRACE("step " + step);
      if (step == "|") {
        UserControl::Instance->m_ClickDelayManager.Update();
        continue;
      }
      passed = false;
      EXPECT_TRUE(ui::Input::Click("UI/Shop/" + step.substr(0, 1)));
      EXPECT_EQ(passed, step[1] == '+');
      refused += step[1] == '-';
    }
    return refused;
  }

  engine::Runner runner{0.1};
  GameObject* shop = nullptr;
  int timer = 0;
  bool passed = false;
};

struct Timeline {
  const char* name;
  int timer;
  const char* steps;
};

const Timeline kTimelines[] = {
    {"timer 2: blocked for this second and one more tick", 2, "A+ A- | A- | A+"},
    {"timer 1: free at the next tick", 1, "A+ A- | A+"},
    {"timer 0: free at the next tick as well", 0, "A+ A- | A+"},
    {"timer 5: refused taps every second do not extend the block", 5, "A+ | A- | A- | A- | A- | A+"},
    {"a shared key blocks both buttons, another key is free", 2, "A+ B- O+ | B- O- | B+ A- O+"},
};

TEST_F(ClickDelay, TimelinesWithTheRefusalToastThroughTheUiRoot) {
  CreateUIRoot();
  for (const Timeline& t : kTimelines) {
    SCOPED_TRACE(t.name);
    UserControl::Instance->m_ClickDelayManager = ClickDelayManager();
    runner.RunFor(3);  // the toasts and sounds of the timeline before are over
    ASSERT_TRUE(StandingToasts().empty());
    engine::AudioLog::Clear();
    timer = t.timer;

    int refused = Play(t.steps);

    // Ticks come from the player state's game second, not from frames: every toast still stands.
    EXPECT_EQ(StandingToasts(), std::vector<Toast>(refused, Toast{"错误提示", "操作过于频繁请稍后再试！"}));
    EXPECT_EQ(ClipsPlayed(), std::vector<std::string>(refused, ClipPath(AudioClipType::Purchasefailed)));
  }
}

TEST_F(ClickDelay, WithoutAUiRootARefusedTapShowsNothing) {
  timer = 2;
  EXPECT_EQ(Play("A+ A- | A- | A+"), 2);
  EXPECT_EQ(UIControl::Instance, nullptr);
  EXPECT_TRUE(ClipsPlayed().empty());
}

}  // namespace
