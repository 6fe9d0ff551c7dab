#pragma once
// "Main" as the game builds it, over a run with a new game and its small games of
// a player who has claimed every novice task, with helpers for the frame of the
// main screen: its bars, the monster strip and the floating overlay. Tests may add stand-ins of lower panels that later parts
// of the game provide, in the same build, so that the UI root registers them.

#include <functional>
#include <string>
#include <vector>

#include "core/NoviceTasksFixture.h"
#include "platform/engine/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "smallgames/SmallGamesFixture.h"
#include "toolkit/Widgets.h"
#include "ui/LowerPanelView.h"

// A lower panel that only records whether it is shown.
class StandInPanel : public LowerPanelView {
 public:
  void Show(bool active) override { shown = active; }
  bool shown = false;
};

class HudTest : public SmallGamesTest {
 protected:
  void SetUp() override {
    SmallGamesTest::SetUp();
    // A player past the novice tasks, whose feature buttons are all revealed.
    ClaimEveryNoviceTask(*user->SData);
    Games();
  }

  // Loads "Main" with stand-in lower panels of the given slot names, and runs
  // until its views had their first frame.
  UIControl* LoadMainWith(std::vector<std::string> standIns) {
    engine::SceneManager::Register(startup::kMainScene, [standIns] {
      startup::BuildMainScene();
      for (const std::string& name : standIns)
        engine::ui::CreateUIObject(name, engine::GameObject::Find("UIControl"))->AddComponent<StandInPanel>();
    });
    engine::SceneManager::LoadScene(startup::kMainScene);
    runner.Frames(2);
    engine::AudioLog::Clear();
    return UIControl::Instance;
  }

  static engine::GameObject* View(ViewType slot) { return UIControl::Instance->GetViewObject(slot); }
  static engine::GameObject* At(ViewType slot, const std::string& path) { return View(slot)->FindChild(path); }
  static std::string LabelAt(ViewType slot, const std::string& path) { return TextAt(View(slot), path.c_str()); }
  static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
  static bool Interactable(const engine::GameObject* object) {
    return object->GetComponent<engine::ui::Button>()->interactable();
  }
  static const engine::Sprite* SpriteOf(const engine::GameObject* object) {
    return object->GetComponent<engine::ui::Image>()->sprite;
  }
  static const engine::Sprite* Icon(const std::string& name) { return toolkit::GetIcon(name); }
};
