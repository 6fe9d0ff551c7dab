// The main screen in the window: the panels and bars stand where the player sees and
// taps them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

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
#include "ui/FloatingView.h"
#include "ui/FullView.h"
#include "ui/SmallGameView.h"
#include "ui/UIControl.h"
#include "ui/UiRootFixture.h"

using namespace engine;
using namespace rendertest;

namespace {

// A returning player of a new game on the main screen (past the novice tasks unless
// told otherwise), its save changed by prepare before the scene builds.
UserControl* LoadMain(bool pastTheNoviceTasks = true, const std::function<void(SavedData& save)>& prepare = {}) {
  CreateGameConfig();
  FeelControl::Create();
  UserControl* user = CreatePlayerStateWithNewGame();
  if (pastTheNoviceTasks) ClaimEveryNoviceTask(*user->SData);
  if (prepare) prepare(*user->SData);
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

// The feature buttons (the tabs and the top bar's) that stand shown now.
std::vector<std::string> ShownFeatureButtons(UserControl& user) {
  std::vector<std::string> shown;
  for (const auto& [type, entry] : user.m_FunDic)
    if (entry.Go && entry.Go->activeInHierarchy()) shown.push_back(entry.Go->name());
  return shown;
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

// The app's window loop draws "Main" first once its views have had their first frame:
// the feature buttons the gating hides from a player who has not come through the novice
// tasks (and the tabs without a panel) are not in the first picture.
TEST_F(InWindow, OnMainTheFirstDrawnFrameShowsNoButtonTheGatingHides) {
  UserControl* user = LoadMain(false);
  RunToScreenshot(*window, 0);
  ASSERT_EQ(SceneManager::GetActiveSceneName(), startup::kMainScene);
  ASSERT_GE(user->m_FunDic.size(), 9u);
  const std::vector<std::string> drawn = ShownFeatureButtons(*user);
  Frame();
  EXPECT_EQ(drawn, ShownFeatureButtons(*user)) << "the first picture showed what the gating hides next";
  EXPECT_LT(drawn.size(), user->m_FunDic.size()) << "the novice tasks have buttons still to reveal";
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

// The placeholder art of the main screen: no sprite name sits under a real label (the
// buy buttons' "Inactive" and "Green", the charge bars' fills, the tabs), and the map
// button, the monster-tide banner and the hero read as what they are.
TEST_F(InWindow, OnMainPicturesWithLabelsShowNoSpriteNamesAndTheMapTheTideAndTheHeroReadAsSuch) {
  LoadMain();
  for (int i = 0; i < 3; ++i) Frame();
  UIControl::Instance->GetFloatingView()->ShowTipsMonsterComing(2001);
  Frame();
  render::DrawList list;
  render::DrawFrame(list);
  std::vector<std::string> names;
  // Each placeholder shape with the word drawn over it.
  std::vector<std::pair<render::DrawKind, std::string>> pictures;
  for (auto c = list.begin(); c != list.end(); ++c) {
    if (c->kind == render::DrawKind::Label) names.emplace_back(c->text);
    if (c->kind == render::DrawKind::Round || c->kind == render::DrawKind::Banner || c->kind == render::DrawKind::Figure)
      pictures.emplace_back(c->kind, c + 1 != list.end() && c[1].kind == render::DrawKind::Text ? c[1].text : "");
  }
  for (const char* name : {"Inactive", "Green", "FillGrey", "FillOrangeSmall", "Translucent", "Blue Potion2"})
    EXPECT_EQ(std::count(names.begin(), names.end(), name), 0) << name;
  std::sort(pictures.begin(), pictures.end());
  EXPECT_EQ(pictures, (std::vector<std::pair<render::DrawKind, std::string>>{
                          {render::DrawKind::Round, "Map"}, {render::DrawKind::Banner, "怪潮"}, {render::DrawKind::Figure, "Hero"}}));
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

// The institute's page in the window: its buy button takes the mouse where it is
// drawn, and the cool-down's bar counts down under it.
TEST_F(InWindow, TheResearchPageSellsAStepUnderTheMouseAndShowsItsCoolDown) {
  UserControl* user = LoadMain();
  user->SData->Coins.insert_or_assign(CoinType::GoldenCoin, 1e30);
  for (int i = 0; i < 3; ++i) Frame();
  user->m_SmallGameManager->Research->OnClick();
  Frame();
  const std::string page = "UIControl/SmallGameView/GameResearch";
  const ui::Rect screen{0, 0, 1080, 1920};
  for (const char* part : {"/ButtonOpen", "/Upgrade", "/FunctionText", "/ButtonX"})
    EXPECT_TRUE(Contains(screen, ScreenRect(page + part))) << part;
  Tap(ScreenCentre(page + "/ButtonOpen"));
  Frame();
  Frame();
  EXPECT_EQ(user->SData->BuffDatas.at(6301).S, InfoState::B);
  EXPECT_TRUE(Contains(screen, ScreenRect(page + "/BarBig"))) << "the cool-down's bar is shown";
  EXPECT_GT(Shot().DistinctColors(), 20);
}

// The boost pages in the window: the top bar's two buttons open theirs, every
// part lies on the screen, and the buttons take the mouse where they are drawn.
TEST_F(InWindow, TheBoostPagesOpenFromTheTopBarAndTheirButtonsTakeTheMouse) {
  UserControl* user = LoadMain(true, [](SavedData& save) {
    for (int node : {7087, 7098}) save.InheritDatas.Get(node)->S = InfoState::B;
  });
  for (int i = 0; i < 3; ++i) Frame();
  user->SData->GoldSwitchTimer = user->GetTime() + 600;
  user->SData->CandyBarStartTimer = user->GetTime() + 1800;
  user->UData.MagicBottle = 4;  // enough to pay: the buttons are live
  const ui::Rect screen{0, 0, 1080, 1920};
  auto opened = [](const std::string& page) {
    const engine::GameObject* object = GameObject::Find(page);
    return object && object->activeInHierarchy();
  };

  Tap(ScreenCentre("UIControl/TopButtonBarView/ButtonGoldSwitch"));
  Frame();
  Frame();
  const std::string gold = "UIControl/SmallGameView/GameGoldSwitch/View1";
  ASSERT_TRUE(opened(gold));
  for (int i = 0; i < 40 && !opened(gold + "/Timer"); ++i) Frame();
  for (const char* part : {"/FunctionText", "/FunctionText2", "/Text2", "/Timer", "/ButtonPlay", "/ButtonX"})
    EXPECT_TRUE(Contains(screen, ScreenRect(gold + part))) << part;
  EXPECT_TRUE(opened(gold + "/Timer")) << "the running switch's remaining time";
  Tap(ScreenCentre(gold + "/ButtonPlay"));
  Frame();
  ASSERT_FALSE(StandingToasts().empty());
  EXPECT_EQ(StandingToasts().back().text, GameConfig::Instance->m_TextConfig->GetText(TextType::WPText15))
      << "a running switch sells nothing";
  EXPECT_GT(Shot().DistinctColors(), 20);
  Tap(ScreenCentre(gold + "/ButtonX"));
  Frame();
  EXPECT_FALSE(opened(gold));

  Tap(ScreenCentre("UIControl/TopButtonBarView/ButtonShiningVeil"));
  Frame();
  Frame();
  const std::string veil = "UIControl/SmallGameView/GameShiningVeil";
  ASSERT_TRUE(opened(veil));
  for (const char* part : {"/FunctionText", "/Upgrade", "/Text2", "/Buttons/ButtonPlay", "/ButtonX"})
    EXPECT_TRUE(Contains(screen, ScreenRect(veil + part))) << part;
  Tap(ScreenCentre(veil + "/ButtonX"));
  Frame();
  EXPECT_FALSE(opened(veil));

  // The candy bar halfway through its hour: the running note over the half-full bar.
  user->m_SmallGameManager->CandyBar->OnClick();
  Frame();
  const std::string candy = "UIControl/SmallGameView/GameCandyBar";
  ASSERT_TRUE(opened(candy));
  EXPECT_TRUE(opened(candy + "/Text1"));
  EXPECT_FALSE(opened(candy + "/ButtonOpen"));
  for (const char* part : {"/FunctionText", "/Text1", "/BarThinYellow", "/ButtonX"})
    EXPECT_TRUE(Contains(screen, ScreenRect(candy + part))) << part;
  EXPECT_GT(Shot().DistinctColors(), 20);
}

// The sign-in board opens from its tab with its seven days on the panel, and the base
// bar's magic coins open their page, whose button takes the mouse to the ascension tree.
TEST_F(InWindow, TheSignInBoardAndTheMagicCoinPageStandWhereTheyAreTapped) {
  LoadMain();
  for (int i = 0; i < 3; ++i) Frame();
  auto tapAndDraw = [this](const std::string& path) {
    Tap(ScreenCentre(path));
    Frame();
    Frame();
  };
  tapAndDraw("UIControl/ButtonBarView/View/ButtonDailyRewards");
  const std::string board = "UIControl/DailyRewardsView/View1";
  ASSERT_TRUE(GameObject::Find(board)->activeInHierarchy());
  const ui::Rect panel = ScreenRect(board);
  for (int p = 1; p <= 7; ++p)
    EXPECT_TRUE(Contains(panel, ScreenRect(board + "/Scroll View/Viewport/Content/Image/Toggle" + std::to_string(p) +
                                           "/Button")))
        << p;

  tapAndDraw("UIControl/BaseBarView/View/Coin/GameObject");
  const std::string page = "UIControl/SmallGameView/GameMagicCoin";
  ASSERT_TRUE(GameObject::Find(page)->activeInHierarchy());
  const ui::Rect screen{0, 0, 1080, 1920};
  for (const char* part : {"/MagicCoin/Num", "/MagicCoin/Text3", "/ButtonMagicBook", "/ButtonX"})
    EXPECT_TRUE(Contains(screen, ScreenRect(page + part))) << part;
  tapAndDraw(page + "/ButtonMagicBook");
  ASSERT_NE(GameObject::Find("UIControl/FullView/InheritsView"), nullptr);
  EXPECT_TRUE(GameObject::Find("UIControl/FullView/InheritsView")->activeInHierarchy());
}

// The top bar's carnival, double-speed and chest pages and the challenge rewards
// in the window: every button stands on the screen, and the chest page opens a
// common chest under the mouse into the reveal.
TEST_F(InWindow, TheTopBarsPagesAndTheChallengeRewardsStandOnTheScreenAndTakeTheMouse) {
  UserControl* user = LoadMain();
  for (int i = 0; i < 3; ++i) Frame();
  const ui::Rect screen{0, 0, 1080, 1920};
  struct Page {
    FunType type;
    std::vector<std::string> parts;
  };
  const Page pages[] = {
      {FunType::GameCarnival, {"ButtonX", "ButtonOpen", "ButtonAD", "Bar", "Image/Text", "ButtonDesc3"}},
      {FunType::GameDoubleSpeed, {"ButtonX", "ButtonAD", "Tips", "Text", "Text2", "DayNumText"}},
      {FunType::GameMatch, {"ButtonX", "Item1/Button", "Item2/Button", "Ulock/Button", "Rewerd/Button", "GoldenKey"}},
      {FunType::GameChest,
       {"ButtonX", "Item1/Button", "Item1/Num/Button", "Item1/Icon/Button", "Item2/Button", "Item3/Button",
        "Item3/Button2", "GoldenKey/Button", "Text"}},
  };
  for (const Page& page : pages) {
    UIControl::Instance->GetSmallGameView()->ShowView(page.type);
    Frame();
    Frame();
    const std::string at = "UIControl/SmallGameView/" + std::string(EnumToName(page.type));
    for (const std::string& part : page.parts)
      EXPECT_TRUE(Contains(screen, ScreenRect(at + "/" + part))) << at << "/" << part;
  }
  const int stock = user->SData->ChestDatas.at(1).Num;
  Tap(ScreenCentre("UIControl/SmallGameView/GameChest/Item1/Button"));
  Frame();
  Frame();
  EXPECT_EQ(user->SData->ChestDatas.at(1).Num, stock - 1);
  EXPECT_TRUE(UIControl::Instance->GetFullView()->GetFullViewDic(FullViewType::EquipmentView)->activeInHierarchy());
}
