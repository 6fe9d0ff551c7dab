#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/ui/Canvas.h"
#include "ui/ButtonBarLeftView.h"
#include "ui/HudFixture.h"
#include "ui/ViewTemplates.h"

namespace {

using engine::GameObject;

class ButtonBarLeftViewTest : public HudTest {
 protected:
  // The scene switch on a canvas of its own, after its first frame under the battle type.
  ButtonBarLeftView* BuildUnder(BattleTypes battle) {
    GameConfig::Instance->SetBattleType(battle);
    GameObject* canvas = engine::ui::CreateCanvas("Canvas");
    const engine::ObjectBuilder* prefab =
        engine::Resources::LoadTemplate(views::ViewTemplatePath(views::kButtonBarLeftView));
    GameObject* bar = engine::Instantiate(*prefab, canvas);
    runner.Frames(1);
    return bar->GetComponent<ButtonBarLeftView>();
  }
  // The scene buttons of the panel, in order.
  static std::vector<std::string> SceneButtons(const ButtonBarLeftView* bar) {
    std::vector<std::string> names;
    for (const auto& child : bar->m_View->children())
      if (child.get() != bar->m_Button.get()) names.push_back(child->name());
    return names;
  }
};

TEST_F(ButtonBarLeftViewTest, EachBattleTypeOffersTheOtherScenes) {
  struct Case {
    BattleTypes battle;
    std::vector<std::string> buttons;
  };
  const Case cases[] = {
      {BattleTypes::GameControlBattle, {"ButtonTown", "ButtonDungeons"}},
      {BattleTypes::DungeonGameControlBattle, {"ButtonTown", "ButtonMain"}},
      {BattleTypes::TownGameControlBattle, {"ButtonMain", "ButtonDungeons"}},
      {BattleTypes::NoviceGameControlBattle, {}},
      {BattleTypes::Empty, {}},
  };
  for (const Case& c : cases) {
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
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>(2, ClipPath(AudioClipType::DefaultButton)));
}

TEST_F(ButtonBarLeftViewTest, OnlySceneButtonsLoadScenes) {
  ButtonBarLeftView* bar = BuildUnder(BattleTypes::GameControlBattle);
  bar->ButtonClick(FunType::ButtonBarLeftView_ButtonClose);
  bar->ButtonClick(FunType::GameChest);
  EXPECT_FALSE(engine::SceneManager::IsLoadPending());
}

}  // namespace
