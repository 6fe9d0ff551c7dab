// The main screen in the window: the panels and bars stand where the player sees and
// taps them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "WindowFixture.h"
#include "core/NoviceTasksFixture.h"
#include "core/PlayerStateFixture.h"
#include "core/SoundFixture.h"
#include "core/startup/GameScenes.h"
#include "core/world/RoleControl.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Scenes.h"
#include "platform/render/FrameDrawing.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "smallgames/core/SmallGameManager.h"
#include "ui/FullView.h"
#include "ui/UIControl.h"

using namespace engine;
using namespace rendertest;

namespace {

// A returning player of a new game past the novice tasks on the main screen, its
// first frames drawn.
UserControl* LoadMain() {
  CreateGameConfig();
  FeelControl::Create();
  UserControl* user = CreatePlayerStateWithNewGame();
  ClaimEveryNoviceTask(*user->SData);
  DontDestroyOnLoad(&user->gameObject());
  user->InitEffectDataValue();
  user->CreateSmallGameManager();
  user->Calc();
  startup::RegisterGameScenes();
  SceneManager::LoadScene(startup::kMainScene);
  return user;
}

bool Contains(const ui::Rect& outer, const ui::Rect& inner) {
  return inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() && inner.yMin() >= outer.yMin() &&
         inner.yMax() <= outer.yMax();
}

}  // namespace

TEST_F(InWindow, TheMainScreenShowsItsPanelsAndTapsLandOnTheMinesRows) {
  UserControl* user = LoadMain();
  user->SData->Coins.insert_or_assign(CoinType::GoldenCoin, 1e6);
  for (int i = 0; i < 3; ++i) Frame();
  ASSERT_NE(UIControl::Instance, nullptr);

  const std::string row = "UIControl/BuildingsView/View/Vertical Scroll View/Viewport/Content/BuildingItem 0";
  const Vector2 buy = ScreenCentre(row + "/ButtonBuy");
  EXPECT_GT(buy.x, 540);
  EXPECT_LT(buy.y, 960);  // the lower half: under the field
  Tap(buy);
  Frame();
  Frame();
  EXPECT_EQ(user->SData->BuildingDatas.at(1001).L, 1);
  EXPECT_GT(Shot().DistinctColors(), 20);
}

// The world is seen through the band between the top bar and the lower panels: the hero's
// body is drawn there, under no opaque UI, and every body of the field is drawn before
// the panels, which cover it.
TEST_F(InWindow, OnMainTheHeroIsDrawnInTheFieldBandAndThePanelsCoverTheWorld) {
  UserControl* user = LoadMain();
  for (int i = 0; i < 10; ++i) Frame();
  const GameObject* hero = user->GetRoleControl(0)->GetRoleObj();
  ASSERT_NE(hero, nullptr);
  render::DrawList list;
  render::DrawFrame(list);

  const ui::Rect panels = ScreenRect("UIControl/CutApartView");
  const ui::Rect topBar = ScreenRect("UIControl/TopButtonBarView");
  const ui::Rect band{0, panels.yMax(), Camera::kDefaultScreenSize.x, topBar.yMin() - panels.yMax()};
  auto heroLabel = std::find_if(list.begin(), list.end(), [&](const render::DrawCommand& c) {
    return c.kind == render::DrawKind::Label && c.text == hero->name();
  });
  ASSERT_NE(heroLabel, list.end());
  EXPECT_TRUE(Contains(band, heroLabel->rect))
      << "hero at " << heroLabel->rect.x << ", " << heroLabel->rect.y << "; band " << band.yMin() << ".." << band.yMax();
  for (auto c = heroLabel; c != list.end(); ++c)
    EXPECT_FALSE(c->kind == render::DrawKind::Fill && c->color.a > 0.5f && c->rect.Contains(heroLabel->rect.center()))
        << "an opaque picture over the hero at " << c->rect.x << ", " << c->rect.y;

  auto panelFill = std::find_if(list.begin(), list.end(), [&](const render::DrawCommand& c) {
    return c.kind == render::DrawKind::Fill && std::fabs(c.rect.yMax() - panels.yMax()) < 1 &&
           std::fabs(c.rect.height - panels.height) < 1;
  });
  ASSERT_NE(panelFill, list.end());
  EXPECT_EQ(std::find_if(panelFill, list.end(),
                         [](const render::DrawCommand& c) { return c.kind == render::DrawKind::Outline; }),
            list.end());
}

// A season's page in the window: the open button and the chain's buy button take
// the mouse where they are drawn.
TEST_F(InWindow, ASeasonPageOpensItsSeasonAndSellsItsChainUnderTheMouse) {
  UserControl* user = LoadMain();
  user->SData->Coins.insert_or_assign(CoinType::GoldenCoin, 1e6);
  for (int i = 0; i < 3; ++i) Frame();
  user->m_SmallGameManager->Christmas->OnClick();
  Frame();
  const std::string page = "UIControl/SmallGameView/GameChristmas/View";
  const ui::Rect screen{0, 0, 1080, 1920};
  for (const char* part : {"/ButtonOpen", "/BarThinBlue/GameObject/ButtonOpen", "/Upgrade", "/Upgrade2", "/FunctionText"})
    EXPECT_TRUE(Contains(screen, ScreenRect(page + part))) << part;
  Tap(ScreenCentre(page + "/ButtonOpen"));
  Frame();
  Frame();
  EXPECT_EQ(user->SData->GetGameData(GameDataType::GameSeason), 9003);
  Tap(ScreenCentre(page + "/BarThinBlue/GameObject/ButtonOpen"));
  Frame();
  Frame();
  EXPECT_EQ(user->SData->BuffDatas.at(6402).S, InfoState::B);
  if (const char* out = std::getenv("BRINDLEWICK_SEASON_SHOT")) {
    std::string error;
    Shot().SavePng(out, error);
  }
}

// The heroes and achievements tabs in the window: their panels open under the mouse
// and their buttons take it where they are drawn; so do the achievement book's and
// the ascension tree's.
TEST_F(InWindow, TheHeroesAchievementsAndAscensionPanelsTakeTheMouseWhereTheyAreDrawn) {
  UserControl* user = LoadMain();
  user->UData.AccumulatedDays = 1;
  user->SData->AchievementDatas.at(UnlockType::CumulativeLogin).at(18010).S = InfoState::U;
  for (int i = 0; i < 3; ++i) Frame();
  const ui::Rect screen{0, 0, 1080, 1920};
  auto tapAndDraw = [this](const std::string& path) {
    Tap(ScreenCentre(path));
    Frame();
    Frame();
  };

  tapAndDraw("UIControl/ButtonBarView/View/ButtonAchievements");
  ASSERT_TRUE(GameObject::Find("UIControl/AchievementsView/View"));
  const ui::Rect panel = ScreenRect("UIControl/AchievementsView/View");
  const std::string claim = "UIControl/AchievementsView/View/Vertical Scroll View/Viewport/Content/AchievementItem 0/ButtonReceive";
  EXPECT_TRUE(Contains(panel, ScreenRect(claim)));
  tapAndDraw(claim);
  EXPECT_EQ(user->SData->AchievementDatas.at(UnlockType::CumulativeLogin).at(18010).S, InfoState::B);
  tapAndDraw("UIControl/AchievementsView/View/Button");
  ASSERT_TRUE(GameObject::Find("UIControl/FullView/ShowAchieviementsView"));
  EXPECT_TRUE(Contains(screen, ScreenRect("UIControl/FullView/ShowAchieviementsView/ButtonX")));
  tapAndDraw("UIControl/FullView/ShowAchieviementsView/ButtonX");
  EXPECT_FALSE(GameObject::Find("UIControl/FullView/ShowAchieviementsView"));

  tapAndDraw("UIControl/ButtonBarView/View/ButtonRoles");
  const std::string page = "UIControl/RolesView/View/Scroll View2/Viewport/Content/Obj";
  ASSERT_TRUE(GameObject::Find(page));
  tapAndDraw("UIControl/RolesView/View/Scroll View/Viewport/Content/Toggle2");
  EXPECT_EQ(GameObject::Find(page + "/Name")->GetComponent<ui::Text>()->text,
            GameConfig::Instance->m_RolesConfig->GetRoleInfosByID(102)->GetName());
  EXPECT_TRUE(Contains(ScreenRect("UIControl/RolesView/View"), ScreenRect(page + "/ButtonConfirm")));

  UIControl::Instance->GetFullView()->ShowView(FullViewType::InheritsView, true);
  Frame();
  Frame();
  const std::string tree = "UIControl/FullView/InheritsView/View/";
  EXPECT_TRUE(Contains(ScreenRect(tree + "ScrollViewConversation"),
                       ScreenRect(tree + "ScrollViewConversation/Viewport/Content/Image/Obj/7001")));
  tapAndDraw(tree + "ButtonStart");
  EXPECT_TRUE(GameObject::Find("UIControl/TipsView/SeeDesc"));
}
