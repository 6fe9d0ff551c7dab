#pragma once
// The "Main" scene as the game builds it, with the table hub, the sound hub and a
// player state with an empty save that survives the load. Tests add stand-ins of
// views that later parts of the game provide under the UI root, in the same build,
// so that the root registers them.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/PlayerStateFixture.h"
#include "core/SoundFixture.h"
#include "core/startup/GameScenes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Canvas.h"
#include "ui/TipsView.h"
#include "ui/UIControl.h"
#include "ui/ViewTemplates.h"

// A UI root "UIControl" with the game's views of the slots given (the tips layer
// alone unless told), built at once as a scene builds it (every object wakes when
// the build ends). The table hub must exist.
inline UIControl* CreateUIRoot(std::vector<ViewType> slots = {ViewType::TipsView}) {
  engine::GameObject* root = engine::Instantiate([slots](engine::GameObject*) {
    engine::GameObject* canvas = engine::ui::CreateCanvas("UIControl");
    for (ViewType slot : slots)
      engine::Instantiate(*engine::Resources::LoadTemplate(views::ViewTemplatePath(slot)), canvas);
    canvas->AddComponent<UIControl>();
    return canvas;
  });
  return root->GetComponent<UIControl>();
}

// "Main" as the game builds it with the field switched off, so that the field's
// start-up, hero and sounds keep out of the tests of views and pages.
inline void BuildMainWithoutField() {
  startup::BuildMainScene();
  engine::GameObject::Find("GameControl")->SetActive(false);
}

class MainSceneTest : public testing::Test {
 protected:
  void SetUp() override {
    CreateGameConfig();
    FeelControl::Create();
    UserControl* user = CreatePlayerStateWithSave();
    engine::DontDestroyOnLoad(&user->gameObject());
  }

  // Loads "Main" without its field, with extra objects made under its UI root, and
  // runs until every view has had its first frame.
  UIControl* LoadMain(std::function<void(engine::GameObject* root)> extra = {}) {
    engine::SceneManager::Register(startup::kMainScene, [extra] {
      BuildMainWithoutField();
      if (extra) extra(engine::GameObject::Find("UIControl"));
    });
    engine::SceneManager::LoadScene(startup::kMainScene);
    runner.Frames(2);
    engine::AudioLog::Clear();
    return UIControl::Instance;
  }

  static TipsView* Tips() { return UIControl::Instance->GetTipsView(); }
  // The dialog template of type, or its child at path.
  static engine::GameObject* Dialog(TipsType type, const char* path = "") {
    engine::GameObject* dialog = Tips()->GetTipsDic(type);
    return *path ? dialog->FindChild(path) : dialog;
  }
  static std::string TextOf(const engine::GameObject* object) {
    return object->GetComponent<engine::ui::Text>()->text;
  }
  // A tap on the widget at a path under the UI root ("TipsView/Confirm/ButtonConfirm").
  static bool Tap(const std::string& path) { return engine::ui::Input::Click("UIControl/" + path); }

  engine::Runner runner{0.1};
};

struct Toast {
  std::string title;
  std::string text;
  friend bool operator==(const Toast&, const Toast&) = default;
  friend void PrintTo(const Toast& toast, std::ostream* out) { *out << '"' << toast.title << ": " << toast.text << '"'; }
};

// The toasts standing now, the newest last.
inline std::vector<Toast> StandingToasts() {
  std::vector<Toast> toasts;
  if (!UIControl::Instance || !UIControl::Instance->GetTipsView()) return toasts;
  auto read = [](const engine::GameObject& toast, const char* child) {
    return toast.FindChild(child)->GetComponent<engine::ui::Text>()->text;
  };
  for (const auto& child : UIControl::Instance->GetTipsView()->gameObject().children())
    if (child->name() == "Information" && child->activeSelf() && !child->IsDestroyed())
      toasts.push_back({read(*child, "Title"), read(*child, "Text")});
  return toasts;
}
