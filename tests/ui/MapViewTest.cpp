/*
 * Builds single views from their registered templates on a canvas of their own and checks them
 * against the game's configuration and clock. The map's icons and danger sign move with the
 * runner's time, so those tests let seconds pass and then look at the objects. The second button
 * bar is checked through its own dictionary, the user's function records and the game second it
 * keeps.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/Button2BarView.h"
#include "ui/HudFixture.h"
#include "ui/MapView.h"
#include "ui/ViewTemplates.h"

namespace {

using engine::GameObject;

class MapViewTest : public HudTest {
 protected:
  template <class View>
  View* Build(std::string_view name) {
    // Each call makes a new canvas, and the scene owns the view. The frame after it lets the
    // component start before a test reads its fields.
    GameObject* canvas = engine::ui::CreateCanvas("Canvas");
    GameObject* view = engine::Instantiate(*engine::Resources::LoadTemplate(views::ViewTemplatePath(name)), canvas);
    runner.Frames(1);
    return view->GetComponent<View>();
  }
  // Icons already marked destroyed are left out, as they can still hang under the panel until the
  // frame ends.
  int Icons(const MapView& map) const {
    int count = 0;
    for (const auto& child : map.m_Panel->children()) count += child->activeSelf() && !child->IsDestroyed();
    return count;
  }
};

TEST_F(MapViewTest, MonsterIconsAppearInsideTheCornersAndWalkToTheBase) {
  MapView* map = Build<MapView>(views::kMapView);
  EXPECT_EQ(map->x, (std::pair<float, float>{200, -200}));
  EXPECT_EQ(map->y, (std::pair<float, float>{-200, 200}));
  EXPECT_FALSE(map->m_Item->activeSelf());

  const MonsterInfo& slime = *GameConfig::Instance->m_MonstersConfig->GetMonsterInfosByID(2001);
  const MonsterInfo& zombie = *GameConfig::Instance->m_MonstersConfig->GetMonsterInfosByID(2002);
  // Even turns add a slime and odd ones a zombie, so child 0 is a slime and child 1 a zombie.
  // Their icons come from different forms, 1 and 0.
  for (int n = 0; n < 20; ++n) map->AddMonster(n % 2 ? zombie : slime);
  ASSERT_EQ(Icons(*map), 20);
  const GameObject* first = map->m_Panel->children().front().get();
  EXPECT_EQ(SpriteOf(first), slime.GetMonsterFormInfo(1)->Icon);
  EXPECT_EQ(SpriteOf(map->m_Panel->children()[1].get()), zombie.GetMonsterFormInfo(0)->Icon);
  for (const auto& icon : map->m_Panel->children()) {
    const engine::Vector2 at = engine::ui::GetRectTransform(icon.get())->anchoredPosition();
    EXPECT_LE(std::abs(at.x), 200);
    EXPECT_LE(std::abs(at.y), 200);
  }
  // All 20 icons are still walking after 14.5 seconds and all are gone by 15.5.
  runner.RunFor(14.5);
  EXPECT_EQ(Icons(*map), 20);
  runner.RunFor(1);
  EXPECT_EQ(Icons(*map), 0);
}

TEST_F(MapViewTest, TheDangerSignBlinksUntilHidden) {
  MapView* map = Build<MapView>(views::kMapView);
  map->ShowTipsDanger(true);
  EXPECT_TRUE(map->m_TipsDanger->activeSelf());
  EXPECT_EQ(SpriteOf(map->m_TipsDanger.get())->path(), "Art/UI/Map/tips_danger");
  runner.RunFor(1.5);
  // An alpha below 1 shows the blink is running, since the sign stays active all the while.
  EXPECT_LT(map->m_TipsDanger->GetComponent<engine::ui::Image>()->color.a, 1);
  map->ShowTipsDanger(false);
  EXPECT_FALSE(map->m_TipsDanger->activeSelf());
}

TEST_F(MapViewTest, TheSecondBarRegistersTheButtonsGivenToIt) {
  Button2BarView* bar = Build<Button2BarView>(engine::EnumToName(ViewType::Button2BarView));
  GameObject* button = engine::ui::CreateUIObject("Button", &bar->gameObject());
  // The one call both files the button under its function and marks that function active for the
  // user.
  bar->InitDic(FunType::GameGames, button, true);
  EXPECT_EQ(bar->m_ButtonDic.Get(FunType::GameGames)->get(), button);
  EXPECT_TRUE(user->GetFunDic(FunType::GameGames)->Active);
  RunGameSeconds(2);
  // After each update the bar's timer is left one second ahead of the game's.
  EXPECT_EQ(bar->UpdataTimer, user->m_CurrentTimer + 1);
}

}  // namespace
