// The tutorial in the window: the story takes the mouse's taps, and once the look is
// confirmed the village and the hero show above the narration.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "WindowFixture.h"
#include "core/PlayerStateFixture.h"
#include "core/SoundFixture.h"
#include "core/startup/GameScenes.h"
#include "core/world/RoleControl.h"
#include "platform/engine/Scenes.h"
#include "platform/render/FrameDrawing.h"
#include "platform/ui/Button.h"
#include "ui/CreateView.h"
#include "ui/FullView.h"
#include "ui/UIControl.h"

using namespace engine;
using namespace rendertest;

namespace {

const std::string kStory = "UIControl/FullView/CreateView/View/";

// False while the object or its button is missing, so it can be polled before the view exists.
bool Waiting(const std::string& path) {
  GameObject* object = GameObject::Find(path);
  auto* button = object ? object->GetComponent<ui::Button>() : nullptr;
  return button && button->IsInteractable();
}

CreateNextType Step() {
  GameObject* view = UIControl::Instance->GetFullView()->GetFullViewDic(FullViewType::CreateView);
  return view->GetComponent<CreateView>()->GetCreateNextType();
}

class TutorialInWindow : public InWindow {
 protected:
  // A new player's tutorial, its first frames drawn.
  UserControl* LoadTutorial() {
    CreateGameConfig();
    FeelControl::Create();
    UserControl* user = CreatePlayerStateWithNewGame();
    // A scene load destroys ordinary objects; the user has to outlive the one below, since the
    // test goes on reading it through the returned pointer.
    DontDestroyOnLoad(&user->gameObject());
    user->InitEffectDataValue();
    user->CreateSmallGameManager();
    user->Calc();
    startup::RegisterGameScenes();
    SceneManager::LoadScene(startup::kNoviceGuideScene);
    for (int i = 0; i < 3; ++i) Frame();
    return user;
  }
  // Frames until the button at path waits for a tap, then a tap of the mouse on it.
  bool TapWhenWaiting(const std::string& path) {
    // At most 600 frames pass before it gives up with false, which the callers assert on. The
    // centre is measured only after the wait, so the tap lands where the button stands then.
    for (int frame = 0; frame < 600 && !Waiting(path); ++frame) Frame();
    if (!Waiting(path)) return false;
    Tap(ScreenCentre(path));
    Frame();
    Frame();
    return true;
  }
};

}  // namespace

TEST_F(TutorialInWindow, TheStoryTakesTheMousesTapsAndTheHeroWalksAboveTheNarration) {
  UserControl* user = LoadTutorial();
  ASSERT_TRUE(TapWhenWaiting(kStory + "V1/Image/Button"));
  EXPECT_EQ(Step(), CreateNextType::V2);
  Tap(ScreenCentre(kStory + "V2/ButtonMale"));
  Frame();
  Frame();
  EXPECT_EQ(user->GetRoleUse(), 102);
  ASSERT_TRUE(TapWhenWaiting(kStory + "V2/Text2/Button"));
  EXPECT_EQ(Step(), CreateNextType::V2_1);

  for (int i = 0; i < 10; ++i) Frame();
  const GameObject* hero = user->GetRoleControl(0)->GetRoleObj();
  ASSERT_NE(hero, nullptr);
  render::DrawList list;
  render::DrawFrame(list);
  const ui::Rect narration = ScreenRect(kStory + "V2_1/Desc");
  // The hero is found in the draw list by a label whose text is its object's name.
  auto heroLabel = std::find_if(list.begin(), list.end(), [&](const render::DrawCommand& c) {
    return c.kind == render::DrawKind::Label && c.text == hero->name();
  });
  // This has to stop the test: the lines below dereference the iterator, which end() doesn't
  // allow.
  ASSERT_NE(heroLabel, list.end());
  // Screen y grows upward, so above means a larger y than the narration's top edge.
  EXPECT_GT(heroLabel->rect.center().y, narration.yMax()) << "the hero stands above the narration";
  // List order is taken as drawing order, so only commands from the label on could cover the hero.
  // The label itself passes because it isn't a Fill, and fills with alpha 0.5 or less count as
  // see-through.
  for (auto c = heroLabel; c != list.end(); ++c)
    EXPECT_FALSE(c->kind == render::DrawKind::Fill && c->color.a > 0.5f && c->rect.Contains(heroLabel->rect.center()))
        << "an opaque picture over the hero at " << c->rect.x << ", " << c->rect.y;

  ASSERT_TRUE(TapWhenWaiting(kStory + "V2_1/Desc/Button"));
  EXPECT_EQ(Step(), CreateNextType::V2_2);
}
