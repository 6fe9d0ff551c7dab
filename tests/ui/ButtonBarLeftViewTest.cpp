/*
 * Checks the scene switch in two settings: alone on a canvas, where the battle type decides which
 * scene buttons it builds, and in real scenes, where a tap loads Town, Dungeons or Main. The
 * battle type must be set before the bar is created, and a frame must run before its buttons are
 * read. A scene change replaces the bar and the hero, so the second fixture looks both up again at
 * each use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/world/RoleControl.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DeviceInput.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Canvas.h"
#include "ui/ButtonBarLeftView.h"
#include "ui/HudFixture.h"
#include "ui/ViewTemplates.h"

namespace {

using engine::GameObject;

// The scene buttons of the panel, in order.
std::vector<std::string> SceneButtons(const ButtonBarLeftView* bar) {
  // m_Button is a child of the same panel but is left out, since it stays inactive and offers no
  // scene.
  std::vector<std::string> names;
  for (const auto& child : bar->m_View->children())
    if (child.get() != bar->m_Button.get()) names.push_back(child->name());
  return names;
}

class ButtonBarLeftViewTest : public HudTest {
 protected:
  // The scene switch on a canvas of its own, after its first frame under the battle type.
  ButtonBarLeftView* BuildUnder(BattleTypes battle) {
    // Has to come before the bar is created, because the bar picks its buttons by this type.
    GameConfig::Instance->SetBattleType(battle);
    GameObject* canvas = engine::ui::CreateCanvas("Canvas");
    const engine::ObjectBuilder* prefab =
        engine::Resources::LoadTemplate(views::ViewTemplatePath(views::kButtonBarLeftView));
    GameObject* bar = engine::Instantiate(*prefab, canvas);
    runner.Frames(1);
    return bar->GetComponent<ButtonBarLeftView>();
  }
};

TEST_F(ButtonBarLeftViewTest, EachBattleTypeOffersTheOtherScenes) {
  struct Case {
    BattleTypes battle;
    std::vector<std::string> buttons;
  };
  // Each of the three scenes leaves out the button to itself; the other two types offer nothing,
  // so their panel holds no scene button.
  const Case cases[] = {
      {BattleTypes::GameControlBattle, {"ButtonTown", "ButtonDungeons"}},
      {BattleTypes::DungeonGameControlBattle, {"ButtonTown", "ButtonMain"}},
      {BattleTypes::TownGameControlBattle, {"ButtonMain", "ButtonDungeons"}},
      {BattleTypes::NoviceGameControlBattle, {}},
      {BattleTypes::Empty, {}},
  };
  for (const Case& c : cases) {
    // Earlier bars are still in the scene, so the test keeps to the returned pointer instead of
    // searching by name.
    const ButtonBarLeftView* bar = BuildUnder(c.battle);
    EXPECT_EQ(SceneButtons(bar), c.buttons) << engine::EnumToName(c.battle);
    EXPECT_FALSE(bar->m_Button->activeSelf());
    EXPECT_EQ(bar->m_ButtonToggle.size(), c.buttons.size());
  }
}

TEST_F(ButtonBarLeftViewTest, TheMapButtonFoldsAndUnfoldsThePanel) {
  ButtonBarLeftView* bar = BuildUnder(BattleTypes::GameControlBattle);
  EXPECT_FALSE(bar->GetButtonCloseFlag());
  EXPECT_FALSE(bar->m_View->activeSelf());
  // The map button is registered under its FunType, which lets other code find it without knowing
  // this view.
  EXPECT_EQ(user->GetFunDic(FunType::ButtonBarLeftView_ButtonClose)->Go.get(), bar->m_ButtonClose.get());

  engine::ui::Input::Click(bar->m_ButtonClose.get());
  EXPECT_TRUE(bar->GetButtonCloseFlag());
  EXPECT_TRUE(bar->m_View->activeSelf());
  EXPECT_EQ(SpriteOf(bar->m_ButtonClose.get())->path(), "Art/UI/Map/Map_b");
  EXPECT_EQ(TextAt(bar->m_View.get(), "ButtonTown/Text"), "城镇");

  bar->Show(false);  // only Close folds it
  EXPECT_TRUE(bar->m_View->activeSelf());
  engine::ui::Input::Click(bar->m_ButtonClose.get());
  EXPECT_FALSE(bar->GetButtonCloseFlag());
  EXPECT_FALSE(bar->m_View->activeSelf());
  EXPECT_EQ(SpriteOf(bar->m_ButtonClose.get())->path(), "Art/UI/Map/Map");
  // One click sound for each of the two taps; the call to Show in between makes none.
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>(2, ClipPath(AudioClipType::DefaultButton)));
}

TEST_F(ButtonBarLeftViewTest, OnlySceneButtonsLoadScenes) {
  ButtonBarLeftView* bar = BuildUnder(BattleTypes::GameControlBattle);
  // Neither of these types names a scene, so ButtonClick must leave them without requesting a
  // load.
  bar->ButtonClick(FunType::ButtonBarLeftView_ButtonClose);
  bar->ButtonClick(FunType::GameChest);
  EXPECT_FALSE(engine::SceneManager::IsLoadPending());
}

}  // namespace

namespace {

// Travels between real scenes as a player would, through the bar's own buttons.
class SceneSwitchTest : public HudTest {
 protected:
  // Unfolds the scene switch of the current scene and taps its button called name.
  void Go(const std::string& name) {
    // Main keeps the bar under UIControl; Town and Dungeons have no UIControl and keep it under a
    // plain canvas. The null check on Instance therefore tells which path to search.
    GameObject* bar = GameObject::Find(UIControl::Instance ? "UIControl/ButtonBarLeftView" : "Canvas/ButtonBarLeftView");
    ASSERT_NE(bar, nullptr);
    // A freshly loaded bar is folded and its scene buttons are inactive, so the map button has to
    // be clicked first. On a bar already unfolded this click would fold it.
    engine::ui::Input::Click(bar->FindChild("ButtonClose"));
    ASSERT_TRUE(engine::ui::Input::Click(bar->FindChild("View/" + name))) << name;
    // Gives the requested load time to finish, as callers read the active scene right afterwards.
    runner.Frames(2);
  }
  // Asks UserControl anew each time; a stored role object would not outlive a scene change.
  static engine::Vector3 HeroAt() { return UserControl::Instance->GetRoleControl(0)->GetRoleObj()->transform().position(); }
};

TEST_F(SceneSwitchTest, TownLoadsWithItsHeroAndItsButtonLeadsBackToMain) {
  LoadMain();
  EXPECT_EQ(GameConfig::Instance->GetBattleTypes(), BattleTypes::GameControlBattle);
  Go("ButtonTown");
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Town");
  // Instance must be cleared when Main is left, because Go and other code take a non-null value to
  // mean that Main is loaded.
  EXPECT_EQ(UIControl::Instance, nullptr);
  EXPECT_EQ(GameConfig::Instance->GetBattleTypes(), BattleTypes::TownGameControlBattle);
  EXPECT_EQ(HeroAt(), (engine::Vector3{0, 0.98f, -10}));
  const ButtonBarLeftView* bar = GameObject::Find("Canvas/ButtonBarLeftView")->GetComponent<ButtonBarLeftView>();
  EXPECT_EQ(SceneButtons(bar), (std::vector<std::string>{"ButtonMain", "ButtonDungeons"}));
  // The player walks the town's hero with the keys.
  engine::DeviceInput::PressKey(engine::KeyCode::D);
  // The hero starts at x = 0, so passing 2 within two seconds takes an average of more than one
  // unit per second.
  runner.RunFor(2);
  engine::DeviceInput::ReleaseKey(engine::KeyCode::D);
  EXPECT_GT(HeroAt().x, 2);

  Go("ButtonMain");
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Main");
  EXPECT_NE(UIControl::Instance, nullptr);
  EXPECT_EQ(GameConfig::Instance->GetBattleTypes(), BattleTypes::GameControlBattle);
}

TEST_F(SceneSwitchTest, InTheDungeonsTheHeroWalksOnAndTheSwitchOffersTownAndMain) {
  LoadMain();
  Go("ButtonDungeons");
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Dungeons");
  EXPECT_EQ(GameConfig::Instance->GetBattleTypes(), BattleTypes::DungeonGameControlBattle);
  const ButtonBarLeftView* bar = GameObject::Find("Canvas/ButtonBarLeftView")->GetComponent<ButtonBarLeftView>();
  EXPECT_EQ(SceneButtons(bar), (std::vector<std::string>{"ButtonTown", "ButtonMain"}));
  // Measured from wherever he is after the load, because here he walks without any key being
  // pressed and may already have moved.
  const float start = HeroAt().x;
  runner.RunFor(2);
  EXPECT_GT(HeroAt().x, start + 1);
  // The camera keeps the hero in view.
  EXPECT_NEAR(engine::Camera::main()->transform().position().x, HeroAt().x, 1);
}

}  // namespace
