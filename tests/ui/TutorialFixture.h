#pragma once
// The tutorial scene "NoviceGuide" as the start-up road leaves a new player in it:
// the table hub, the sound hub and the player state with a new game, its effect
// values and its small games, surviving the loads; the game's scenes registered,
// so that the story's end loads the game's "Main". The story's widgets are found
// by their paths under the full-screen layer.

#include <gtest/gtest.h>

#include <string>

#include "core/PlayerStateFixture.h"
#include "core/SoundFixture.h"
#include "core/startup/GameScenes.h"
#include "core/world/NoviceGameControl.h"
#include "core/world/RoleControl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scenes.h"
#include "platform/sdk/AdSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "smallgames/core/SmallGameManager.h"
#include "ui/CreateView.h"
#include "ui/FullView.h"
#include "ui/UIControl.h"

class TutorialTest : public testing::Test {
 protected:
  static constexpr const char* kStory = "UIControl/FullView/CreateView/View/";

  void SetUp() override {
    engine::AdScript::Reset();
    CreateGameConfig();
    FeelControl::Create();
    user = CreatePlayerStateWithNewGame();
    engine::DontDestroyOnLoad(&user->gameObject());
    user->InitEffectDataValue();
    user->CreateSmallGameManager();
    user->Calc();
    startup::RegisterGameScenes();
  }
  void TearDown() override { engine::Random::ClearScript(); }

  // Loads the tutorial and runs its first frame, which opens the story.
  void LoadTutorial() {
    engine::SceneManager::LoadScene(startup::kNoviceGuideScene);
    runner.Frames(2);
  }

  static CreateView& Story() {
    engine::GameObject* view = UIControl::Instance->GetFullView()->GetFullViewDic(FullViewType::CreateView);
    return *view->GetComponent<CreateView>();
  }
  static engine::GameObject* At(const std::string& path) { return engine::GameObject::Find(kStory + path); }
  static bool Shown(const std::string& path) {
    engine::GameObject* object = At(path);
    return object && object->activeInHierarchy();
  }
  static bool Tappable(const std::string& path) {
    engine::GameObject* object = At(path);
    auto* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
    return button && button->IsInteractable();
  }
  static bool Tap(const std::string& path) { return engine::ui::Input::Click(kStory + path); }
  static std::string TextAt(const std::string& path) { return At(path)->GetComponent<engine::ui::Text>()->text; }
  static std::string Text(TextType type) { return GameConfig::Instance->m_TextConfig->GetText(type); }
  RoleControl& Hero() const { return *user->GetRoleControl(0); }

  UserControl* user = nullptr;
  engine::Runner runner{1.0 / 60};
};
